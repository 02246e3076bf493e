#pragma once
// Switches the six full screens; exactly one is shown at a time.
#include "game/ui/MenuUI.h"
#include "game/ui/UIControl.h"

namespace game {

class GamePlayUI;
class HomeUI;
class LoseUI;
class WinUI;
class WinFullChapterUI;
class IntroUI;

class UIManager : public UIControl {
public:
    static inline UIManager* ins = nullptr;

    Ref<GamePlayUI> gamePlay;
    Ref<HomeUI> homeUI;
    Ref<LoseUI> loseUI;
    Ref<WinUI> winUI;
    Ref<WinFullChapterUI> winFullChapterUI;
    Ref<IntroUI> introUI;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Screens are shown in a fixed order, so a screen earlier in the list is
    // hidden before the requested one appears and a later one after it.
    void ShowUI(MenuUI menu);
};

}  // namespace game
