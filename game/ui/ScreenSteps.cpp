/*
 * Holds the sound, analytics, ad and screen-change sequences that screens call instead of
 * repeating them. The functions keep no state of their own: they read saved settings and drive the
 * managers through their ins pointers. OfferInterstitial builds on the checks in RewardOffer,
 * which in turn calls IsOnline here.
 */
#include "game/ui/ScreenSteps.h"

#include "engine/services/Services.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/services/FirebaseLog.h"
#include "game/services/ManagerAds.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/RewardOffer.h"
#include "game/ui/UIManager.h"

namespace game {

void PlayClick() {
    if (AudioManager::ins) AudioManager::ins->Click();
}

void SendEvent(const std::string& name) {
    if (FirebaseLog::ins) FirebaseLog::ins->LogEvent(name);
}

bool IsOnline() {
    // Without a service hub there is nothing to reach.
    Services* hub = Services::Current();
    return hub && hub->Network().Any();
}

void LogStageStart(int playNumber) {
    if (FirebaseLog::ins) FirebaseLog::ins->LogStageEntry(playNumber);
}

void SwitchToIngameMusic() {
    if (!AudioManager::ins) return;
    AudioManager::ins->StopBackGround();
    AudioManager::ins->PlayBackGroundIngame();
}

void EnterLoadedMap() {
    UIManager* ui = UIManager::ins;
    if (!ui) return;
    // A stored 1 marks the opening as seen: play starts and the ad check runs. Other values lead
    // to the intro and the music switch.
    if (Prefs::SAVE_INTROGAME == 1) {
        ui->ShowUI(MenuUI::GamePlay);
        if (GamePlayUI* hud = ui->gamePlay.get(); hud && GameController::ins)
            hud->UpdateItemFirst(GameController::ins->numLevel);
        if (ManagerAds::ins) ManagerAds::ins->CheckShowAds();
        return;
    }
    ui->ShowUI(MenuUI::IntroUI);
    if (GameController::ins)
        if (MapController* map = GameController::ins->mapController.get()) map->IntroGame();
    SwitchToIngameMusic();
}

void UnmuteIngameMusicIfOn() {
    // A stored 0 means music is on; with any other value the mute is left alone.
    if (Prefs::SAVEVOLUMEMUSIC != 0.0f || !AudioManager::ins) return;
    if (AudioSource* bed = AudioManager::ins->sourceBackGroundIngame.get()) bed->mute = false;
}

void StopRunSounds(bool musicFirst) {
    AudioManager* am = AudioManager::ins;
    if (!am) return;
    auto music = [am] {
        am->StopBackGroundIngame();
        am->PlayBackGround();
    };
    if (musicFirst) music();
    am->StopAllSound();
    am->StopAllSoundSpeech();
    if (!musicFirst) music();
}

void OfferInterstitial(bool needNetwork) {
    if (!(needNetwork ? RewardOfferDue() : AdCountdownOver())) return;
    // No null test is needed here: both checks return true only when ManagerAds::ins exists.
    ManagerAds::ins->ShowInterstitial();
}

}  // namespace game
