/*
 * Sets up light, canvas, win event and win sound when the screen is activated, and leads back home
 * from NoThanks.
 */
#include "game/ui/WinFullChapterUI.h"

#include "game/audio/AudioManager.h"
#include "game/services/FirebaseLog.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/ui/ScreenSteps.h"
#include "game/ui/UIManager.h"

namespace game {

void WinFullChapterUI::OnEnable() {
    StopRunSounds(/*musicFirst=*/false);
    UnmuteIngameMusicIfOn();
    ShowLight();
    SetCanvasOverlay();
    // The stored level counts from 0 and the event from 1: a stored 3 is reported as level 4.
    SendEvent(FirebaseLog::Numbered(PreConsts::FB_WIN_LEVEL, Prefs::SAVE_LEVEL_GAME + 1));
    if (AudioManager::ins) AudioManager::ins->PlayOther(PreConsts::AUDIO_WINSCREEN);
}

void WinFullChapterUI::NoThanks() {
    PlayClick();
    OfferInterstitial(/*needNetwork=*/false);
    // ShowUI activates the home screen before it hides this one, which comes later in its list.
    if (UIManager::ins) UIManager::ins->ShowUI(MenuUI::HomeUI);
}

void RegisterWinFullChapterUI(eng::Registry& r) {
    r.Component<WinFullChapterUI>("WinFullChapterUI").Base<UIControl>().Method("NoThanks", &WinFullChapterUI::NoThanks);
}

}  // namespace game
