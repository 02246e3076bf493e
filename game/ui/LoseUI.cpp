/*
 * Runs the screen shown after a death, from silencing the run to leaving it in one of two ways.
 * Turning on swaps the sounds and logs the loss. Revive leads to ShowRewardsRevive, directly or
 * after a successful rewarded ad, which returns to the HUD and restarts play through
 * GameController. NoThanks puts the map to sleep and goes home. A missing manager skips its step.
 */
#include "game/ui/LoseUI.h"

#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/services/FirebaseLog.h"
#include "game/services/ManagerAds.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/ScreenSteps.h"
#include "game/ui/UIManager.h"

namespace game {

void LoseUI::OnEnable() {
    StopRunSounds(/*musicFirst=*/true);
    UnmuteIngameMusicIfOn();
    ShowLight();
    SetCanvasOverlay();
    // The stored level is raised by one for the event: a stored 0 is reported as 1.
    const std::string name = FirebaseLog::Numbered(PreConsts::FB_LOSE_LEVEL, Prefs::SAVE_LEVEL_GAME + 1);
    SendEvent(name);
    Log::Debug(name);
    if (AudioManager::ins) {
        AudioManager::ins->StopOther(PreConsts::AUDIO_STEP);
        AudioManager::ins->PlayOther(PreConsts::AUDIO_LOSESCREEN);
    }
}

void LoseUI::Revive() {
    ManagerAds* ads = ManagerAds::ins;
    if (!ads) return;
    if (ads->checkNotShowAds) {
        ShowRewardsRevive();
        return;
    }
    // The ad answers later, perhaps after this screen is gone, so the callback holds a Ref and
    // tests it.
    Ref<LoseUI> self(this);
    ads->ShowRewarded([self](bool success) {
        if (success && self) self->ShowRewardsRevive();
    });
}

void LoseUI::ShowRewardsRevive() {
    PlayClick();
    if (UIManager::ins) UIManager::ins->ShowUI(MenuUI::GamePlay);
    if (!GameController::ins) return;
    GameController::ins->PlayAgain();
    // The revive event counts maps, not stages.
    SendEvent(std::string(PreConsts::FB_CHECK_REVIVE) + " " + std::to_string(GameController::ins->numLevel + 1));
    // The two drone buttons are switched on only from a value of 2 up; 1 leaves them as they are.
    if (Prefs::SAVE_DRONECONTROL > 1 && UIManager::ins)
        if (GamePlayUI* hud = UIManager::ins->gamePlay.get()) {
            if (hud->drone.btnChangeCamDrone) hud->drone.btnChangeCamDrone->SetActive(true);
            if (hud->drone.btnTeleportDrone) hud->drone.btnTeleportDrone->SetActive(true);
        }
}

void LoseUI::NoThanks() {
    PlayClick();
    // The map stays loaded but asleep; the next start or load replaces it.
    if (GameController::ins)
        if (MapController* map = GameController::ins->mapController.get()) map->gameObject()->SetActive(false);
    OfferInterstitial(/*needNetwork=*/true);
    if (UIManager::ins) UIManager::ins->ShowUI(MenuUI::HomeUI);
}

void RegisterLoseUI(eng::Registry& r) {
    r.Component<LoseUI>("LoseUI")
        .Base<UIControl>()
        .Method("Revive", &LoseUI::Revive)
        .Method("ShowRewardsRevive", &LoseUI::ShowRewardsRevive)
        .Method("NoThanks", &LoseUI::NoThanks);
}

}  // namespace game
