#pragma once
// Shown over the opening camera sequence of a map; lets the player skip it.
#include "game/ui/UIControl.h"

namespace game {

class IntroUI : public UIControl {
public:
    Ref<GameObject> bgWhiteToBlack;

    void OnEnable() override;

    void SkipIntro();
    void BGWhiteToBlack();
};

}  // namespace game
