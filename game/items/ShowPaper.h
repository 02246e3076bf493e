#pragma once
// A note on a wall or a table, a prop with the usual item settings.
#include "game/items/Items.h"

namespace game {

class ShowPaper : public Items {};

}  // namespace game
