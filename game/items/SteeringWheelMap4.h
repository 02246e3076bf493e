// Seed: fields other components use; the owner extends this file.
#pragma once
#include "game/items/Items.h"

namespace game {

class SteeringWheelMap4 : public Items {
public:
    void CheckSpeedWater(float angle, bool checkRight);
};

}  // namespace game
