#pragma once
// A flock of birds on the second stage's path, a prop with the usual item
// settings.
#include "game/items/Items.h"

namespace game {

class MovePathBirds : public Items {};

}  // namespace game
