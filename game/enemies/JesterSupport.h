#pragma once
// Steps the jester encounters share.
#include "game/common/Engine.h"

namespace game {
class PlayerMovement;
}  // namespace game

namespace game::jester {

PlayerMovement* Player();
void PlaySound(const char* name);
void StopSound(const char* name);

}  // namespace game::jester
