#pragma once
// A phone on a desk, a prop with the usual item settings; unlike other items
// it keeps no material on its first frame.
#include "game/items/Items.h"

namespace game {

class Phone : public Items {
public:
    void Start() override;
};

}  // namespace game
