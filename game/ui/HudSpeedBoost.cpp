/*
 * Doubles the pawn's speed for fifteen seconds, usually after a rewarded ad. RewardsBoost decides
 * whether an ad comes first, and RewardSpeed starts the timed sequence on the host.
 */
#include "game/ui/HudSpeedBoost.h"

#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/ObjectLists.h"
#include "game/player/PlayerMovement.h"
#include "game/services/ManagerAds.h"

namespace game {

namespace {

void SetPawnSpeed(float speed) {
    if (GameController::ins && GameController::ins->playerMovement) GameController::ins->playerMovement->speed = speed;
}

}  // namespace

void HudSpeedBoost::RewardsBoost() {
    if (AudioManager::ins) AudioManager::ins->Click();
    ManagerAds* ads = ManagerAds::ins;
    if (!ads || ads->checkNotShowAds) {
        RewardSpeed();
        return;
    }
    // The ad may close after the HUD is gone; the callback must not reach a dead host.
    Ref<Component> host(&host_);
    ads->ShowRewarded([host, this](bool success) {
        if (success && host) RewardSpeed();
    });
}

void HudSpeedBoost::RewardSpeed() {
    // Stopping the running boost first means a second reward restarts the fifteen seconds, so two
    // countdowns never compete over the speed.
    host_.StopCoroutine(coroutineSpeedX2);
    coroutineSpeedX2 = host_.StartCoroutine(IeSpeedX2());
}

void HudSpeedBoost::Reset() {
    SetActiveIfSet(panelSpeed, false);
    SetActiveIfSet(btnRewardSpeed, true);
}

Sequence HudSpeedBoost::IeSpeedX2() {
    SetActiveIfSet(panelSpeed, true);
    SetActiveIfSet(btnRewardSpeed, false);
    const float base = GameController::ins ? GameController::ins->speedPlayer : 0.0f;
    SetPawnSpeed(2.0f * base);
    timeSpeed = 15.0f;
    while (timeSpeed > 0.0f) {
        // Counts down before waiting, so timeSpeed reads 14 during the first second and 0 during
        // the fifteenth.
        timeSpeed -= 1.0f;
        co_await WaitSeconds{1.0f};
    }
    // The normal speed is read again, so a change made to it during the boost is respected.
    SetPawnSpeed(GameController::ins ? GameController::ins->speedPlayer : base);
    SetActiveIfSet(panelSpeed, false);
    SetActiveIfSet(btnRewardSpeed, true);
}

}  // namespace game
