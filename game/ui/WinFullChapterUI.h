#pragma once
// Shown when the last map is finished; returns to the home screen.
#include "game/ui/UIControl.h"

namespace game {

class WinFullChapterUI : public UIControl {
public:
    void OnEnable() override;

    void NoThanks();
};

}  // namespace game
