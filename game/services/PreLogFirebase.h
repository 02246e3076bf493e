#pragma once
// A placeholder kept on the analytics object; it does nothing.
#include "game/common/Engine.h"

namespace game {

class PreLogFirebase : public Component {
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace game
