/*
 * Switches between the full screens by telling each one whether it is the requested one. Other
 * screens reach ShowUI through ins, which is set in Awake and cleared in OnDestroy; Start opens
 * the home screen.
 */
#include "game/ui/UIManager.h"

#include <utility>

#include "game/ui/GamePlayUI.h"
#include "game/ui/HomeUI.h"
#include "game/ui/IntroUI.h"
#include "game/ui/LoseUI.h"
#include "game/ui/WinFullChapterUI.h"
#include "game/ui/WinUI.h"

namespace game {

void UIManager::Awake() { ins = this; }

void UIManager::Start() { ShowUI(MenuUI::HomeUI); }

void UIManager::OnDestroy() {
    // Cleared only while it still points here, so destroying an old manager does not drop a newer
    // one that has run Awake.
    if (ins == this) ins = nullptr;
}

void UIManager::ShowUI(MenuUI menu) {
    // Each screen does its work in its own activation handlers, and the HUD's
    // teardown must run before the next screen starts; keep this order.
    const std::pair<UIControl*, MenuUI> screens[] = {
        {gamePlay.get(), MenuUI::GamePlay},
        {homeUI.get(), MenuUI::HomeUI},
        {loseUI.get(), MenuUI::LoseUI},
        {winUI.get(), MenuUI::WinUI},
        {winFullChapterUI.get(), MenuUI::WinFullChapterUI},
        {introUI.get(), MenuUI::IntroUI},
    };
    // Going home calls Show(false) on gamePlay, then Show(true) on homeUI, then hides the other
    // four; unset screens are skipped.
    for (const auto& [screen, id] : screens)
        if (screen) screen->Show(id == menu);
}

void RegisterUIManager(eng::Registry& r) {
    r.Enum<MenuUI>("MenuUI", ENG_ENUM_NAMES(MenuUI, GAME_MENU_UI_VALUES));
    r.Component<UIManager>("UIManager")
        .Base<UIControl>()
        .Field("gamePlay", &UIManager::gamePlay)
        .Field("homeUI", &UIManager::homeUI)
        .Field("loseUI", &UIManager::loseUI)
        .Field("winUI", &UIManager::winUI)
        .Field("winFullChapterUI", &UIManager::winFullChapterUI)
        .Field("introUI", &UIManager::introUI);
}

}  // namespace game
