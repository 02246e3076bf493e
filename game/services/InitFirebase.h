#pragma once
// Starts the analytics and social SDKs when the game scene is created.
#include "game/common/Engine.h"

namespace game {

class InitFirebase : public Component {
public:
    void Awake() override;
};

}  // namespace game
