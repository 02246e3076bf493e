#pragma once
// The switch that ends a stage scene inside the map: the next stage's root
// comes on around the player, who is put at its load point with the given
// look angles, and the stage index advances. With `dropDrone` the drone's
// progress keys are cleared before the remote in hand is hidden.
#include "game/common/Engine.h"

namespace game {

void SwitchToNextStage(Vector2 lookAngles, bool dropDrone);

}  // namespace game
