#pragma once
// The win screen's multiplier bar: its animation moves a pointer along seven
// segments and reports each one through Rewards.
#include "game/common/Engine.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game {

class AnimRewards : public Component {
public:
    float rewardLimit = 0.0f;
    int rewardReceived = 0;
    Ref<Animator> animator;

    void OnEnable() override;

    void Rewards(float rwLimit);
    void ChooseRewards();
    void ShowLightRw(int value);
};

}  // namespace game
