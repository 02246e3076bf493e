/*
 * Registers the UI component types in one registry through a fixed list of plain calls. A new
 * component needs both a declaration and a call here: without the call the program still builds,
 * but RegisterUiTypes leaves the type out.
 */
#include "game/ui/UiRegistration.h"

namespace game {

// Defined beside each component, in the source that implements it.
void RegisterUIManager(eng::Registry& r);
// These declarations are matched to their definitions by hand; a different parameter type shows up
// only as an undefined symbol at link time.
void RegisterUIControl(eng::Registry& r);
void RegisterPopupManager(eng::Registry& r);
void RegisterHomeUI(eng::Registry& r);
void RegisterIntroUI(eng::Registry& r);
void RegisterChooseChapter(eng::Registry& r);
void RegisterGamePlayUI(eng::Registry& r);
void RegisterLoseUI(eng::Registry& r);
void RegisterWinUI(eng::Registry& r);
void RegisterWinFullChapterUI(eng::Registry& r);
void RegisterPausePopup(eng::Registry& r);
void RegisterSettingsPopup(eng::Registry& r);
void RegisterQuitGamePopup(eng::Registry& r);
void RegisterItemRewardsPopup(eng::Registry& r);
void RegisterBoxCheckRewards(eng::Registry& r);
void RegisterBoxCheckShowPopRewards(eng::Registry& r);
void RegisterCircularFillBar(eng::Registry& r);
void RegisterAnimRewards(eng::Registry& r);
void RegisterMoveRightLeftHandler(eng::Registry& r);
void RegisterScrollTexture(eng::Registry& r);
void RegisterSteeringWheelUI(eng::Registry& r);
void RegisterTypewritterEffectNew(eng::Registry& r);
void RegisterSaveNotice(eng::Registry& r);

void RegisterUiTypes(eng::Registry& r) {
    // UIManager names UIControl as its base here, before the next call registers UIControl, so the
    // list is not in base-first order.
    RegisterUIManager(r);
    RegisterUIControl(r);
    RegisterPopupManager(r);
    RegisterHomeUI(r);
    RegisterIntroUI(r);
    RegisterChooseChapter(r);
    RegisterGamePlayUI(r);
    RegisterLoseUI(r);
    RegisterWinUI(r);
    RegisterWinFullChapterUI(r);
    RegisterPausePopup(r);
    RegisterSettingsPopup(r);
    RegisterQuitGamePopup(r);
    RegisterItemRewardsPopup(r);
    RegisterBoxCheckRewards(r);
    RegisterBoxCheckShowPopRewards(r);
    RegisterCircularFillBar(r);
    RegisterAnimRewards(r);
    RegisterMoveRightLeftHandler(r);
    RegisterScrollTexture(r);
    RegisterSteeringWheelUI(r);
    RegisterTypewritterEffectNew(r);
    RegisterSaveNotice(r);
}

}  // namespace game
