// Seed: fields other components use; the owner extends this file.
#include "game/items/SteeringWheelMap4.h"

namespace game {

void SteeringWheelMap4::CheckSpeedWater(float, bool) {
    Log::Info("SteeringWheelMap4.CheckSpeedWater is not built yet");
}

void RegisterSteeringWheelMap4(eng::Registry& r) { r.Component<SteeringWheelMap4>("SteeringWheelMap4").Base<Items>(); }

}  // namespace game
