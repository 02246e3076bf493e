#pragma once
// The notice board by the trolley: picking it opens the HUD's train tutorial.
#include "game/items/Items.h"

namespace game {

class TutorialTrain : public Items {};

}  // namespace game
