#pragma once
// The speed boost: a rewarded ad (or nothing, with ads off) buys fifteen
// seconds at twice the pawn's speed.
#include "game/common/Engine.h"

namespace game {

class HudSpeedBoost {
public:
    explicit HudSpeedBoost(Component& host) : host_(host) {}

    Ref<GameObject> panelSpeed;
    Ref<GameObject> btnRewardSpeed;
    Coroutine coroutineSpeedX2;
    float timeSpeed = 0.0f;

    void RewardsBoost();
    void RewardSpeed();
    // A new run starts without a boost: one cut short by the last run's end
    // (its sequence dies with the hidden HUD) must not keep its button away.
    void Reset();

private:
    Sequence IeSpeedX2();

    Component& host_;
};

}  // namespace game
