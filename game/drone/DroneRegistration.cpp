#include "game/drone/DroneRegistration.h"

namespace game {

// Defined beside each component, in the source that implements it.
void RegisterDroneMovement(eng::Registry& r);
void RegisterCheckTeleportDrone(eng::Registry& r);
void RegisterDroneColliderGhost(eng::Registry& r);
void RegisterMiniGameJesterChaise(eng::Registry& r);

void RegisterDroneTypes(eng::Registry& r) {
    RegisterDroneMovement(r);
    RegisterCheckTeleportDrone(r);
    RegisterDroneColliderGhost(r);
    RegisterMiniGameJesterChaise(r);
}

}  // namespace game
