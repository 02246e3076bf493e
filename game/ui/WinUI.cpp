/*
 * Presents a won map on activation and carries on into play from NoThanks. Activation quiets the
 * run's sounds before it starts the win sound; NoThanks asks for the ad, switches the screen and
 * only then starts the game. A missing singleton skips just its own step.
 */
#include "game/ui/WinUI.h"

#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/services/FirebaseLog.h"
#include "game/services/ManagerAds.h"
#include "game/storage/PreConsts.h"
#include "game/ui/AnimRewards.h"
#include "game/ui/ScreenSteps.h"
#include "game/ui/UIManager.h"

namespace game {

void WinUI::OnEnable() {
    StopRunSounds(/*musicFirst=*/false);
    UnmuteIngameMusicIfOn();
    ShowLight();
    SetCanvasOverlay();
    // numLevel counts from 0, so 1 is reported as level 2; without a controller there is no
    // number, and no event is sent.
    if (GameController::ins)
        SendEvent(FirebaseLog::Numbered(PreConsts::FB_WIN_LEVEL, GameController::ins->numLevel + 1));
    if (AudioManager::ins) AudioManager::ins->PlayOther(PreConsts::AUDIO_WINSCREEN);
}

void WinUI::NoThanks() {
    PlayClick();
    // The ad manager paces this one itself.
    if (ManagerAds::ins) ManagerAds::ins->ShowInterstitial();
    if (UIManager::ins) UIManager::ins->ShowUI(MenuUI::GamePlay);
    if (GameController::ins) GameController::ins->PlayGame();
}

void RegisterWinUI(eng::Registry& r) {
    r.Component<WinUI>("WinUI")
        .Base<UIControl>()
        .Field("rewardsPre", &WinUI::rewardsPre)
        .Field("animRewards", &WinUI::animRewards)
        .Field("valueRw", &WinUI::valueRw)
        .Field("rewardReceived", &WinUI::rewardReceived)
        .Method("NoThanks", &WinUI::NoThanks);
}

}  // namespace game
