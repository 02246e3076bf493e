#pragma once
// Shown when the player dies: revive at the checkpoint for a video, or home.
#include "game/ui/UIControl.h"

namespace game {

class LoseUI : public UIControl {
public:
    void OnEnable() override;

    void Revive();
    void ShowRewardsRevive();
    void NoThanks();
};

}  // namespace game
