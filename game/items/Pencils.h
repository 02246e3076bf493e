#pragma once
// A cup of pencils on a desk, a prop with the usual item settings.
#include "game/items/Items.h"

namespace game {

class Pencils : public Items {};

}  // namespace game
