#pragma once
// An egg whose use opens it like a door: its shells part and what it holds
// (a key) is switched on.
#include "game/items/Items.h"

namespace game {

class Egg : public Items {
public:
    Ref<GameObject> handKey;  // a key held out by a hand; shown by the nest, which the egg does not run

    void MoveDoor() override;
};

}  // namespace game
