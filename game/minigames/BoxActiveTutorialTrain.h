#pragma once
// Stepping up to the train shows how to drive it, once.
#include "game/common/Engine.h"

namespace game {

class BoxActiveTutorialTrain : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
