#pragma once
// Shown when a map that is not the last one is finished; continues with the
// next map. Carries the decorative multiplier bar.
#include <vector>

#include "game/ui/UIControl.h"

namespace game {

class AnimRewards;

class WinUI : public UIControl {
public:
    std::vector<Ref<GameObject>> rewardsPre;  // the bar's seven highlights
    Ref<AnimRewards> animRewards;
    float valueRw = 0.0f;
    int rewardReceived = 0;

    void OnEnable() override;

    void NoThanks();
};

}  // namespace game
