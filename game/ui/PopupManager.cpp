/*
 * Shows at most one of three popups by telling each whether it is the one asked for.
 */
#include "game/ui/PopupManager.h"

#include "game/ui/ItemRewardsPopup.h"
#include "game/ui/PausePopup.h"
#include "game/ui/SettingsPopup.h"

namespace game {

void PopupManager::Awake() { ins = this; }

void PopupManager::OnDestroy() {
    // A newer manager may have taken over ins; an old one must not clear it.
    if (ins == this) ins = nullptr;
}

// Asking for Settings while Pause is open hides Pause in the same call.
void PopupManager::ShowPopup(PopupUI menu) {
    if (PausePopup* p = pausePopup.get()) p->Show(menu == PopupUI::Pause);
    if (ItemRewardsPopup* p = itemRewardsPopup.get()) p->Show(menu == PopupUI::ItemRewards);
    if (SettingsPopup* p = settingsPopup.get()) p->Show(menu == PopupUI::Settings);
}

void RegisterPopupManager(eng::Registry& r) {
    r.Enum<PopupUI>("PopupUI", ENG_ENUM_NAMES(PopupUI, GAME_POPUP_UI_VALUES));
    r.Component<PopupManager>("PopupManager")
        .Field("pausePopup", &PopupManager::pausePopup)
        .Field("itemRewardsPopup", &PopupManager::itemRewardsPopup)
        .Field("settingsPopup", &PopupManager::settingsPopup);
}

}  // namespace game
