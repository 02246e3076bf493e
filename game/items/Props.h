#pragma once
// Item kinds with no behaviour of their own: they exist so the map's props
// are told apart in content and carry the usual item settings.
#include "game/items/Items.h"

namespace game {

// A phone on a desk; unlike other items it keeps no material on its first frame.
class Phone : public Items {
public:
    void Start() override;
};

class Pencils : public Items {};

// A note on a wall or a table.
class ShowPaper : public Items {};

// The notice board by the trolley: picking it opens the HUD's train tutorial.
class TutorialTrain : public Items {};

}  // namespace game
