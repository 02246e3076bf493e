#pragma once
// A launch pad: the player stepping on it is thrown up, silently, whether on
// the ground or not. The pad re-arms a second after each launch.
#include "game/common/Engine.h"

namespace game {

class BoxFlyPlayer : public Component {
public:
    bool checkActive = false;   // a launch is in progress
    float m_jumpHeight = 1.0f;  // launch strength, as a multiple of the jump height

    void OnTriggerEnter(Collider& other) override;

private:
    Sequence IeFly();
};

}  // namespace game
