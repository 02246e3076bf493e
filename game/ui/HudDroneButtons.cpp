/*
 * Runs the drone's switch and recall buttons and closes the hint panel once either is pressed.
 * Both presses act on the drone first and then handle their first-use extras, guarded by flags in
 * Prefs. The speech panel is borrowed from the HUD and must outlive this object.
 */
#include "game/ui/HudDroneButtons.h"

#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/drone/DroneMovement.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/flow/ObjectLists.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/ui/HudSpeech.h"
#include "game/ui/RewardOffer.h"

namespace game {

namespace {

MapController* CurrentMap() {
    if (GameController::ins && GameController::ins->mapController) return GameController::ins->mapController.get();
    return MapController::ins;
}

void Click() {
    if (AudioManager::ins) AudioManager::ins->Click();
}

void SetButtonEnabled(const Ref<GameObject>& go, bool on) {
    if (!go) return;
    if (auto* b = go->GetComponent<Button>()) b->SetEnabled(on);
}

}  // namespace

void HudDroneButtons::Show(bool on) {
    SetActiveIfSet(btnChangeCamDrone, on);
    SetActiveIfSet(btnTeleportDrone, on);
}

void HudDroneButtons::EnableButtons() {
    SetButtonEnabled(btnChangeCamDrone, true);
    SetButtonEnabled(btnTeleportDrone, true);
}

void HudDroneButtons::HideHint() {
    if (panelDrone && panelDrone->activeSelf()) panelDrone->SetActive(false);
}

void HudDroneButtons::ChangeDrone() {
    Click();
    if (GameController::ins) GameController::ins->ChangeDrone();
    // The explanation has its own flag, separate from the offer's below, so each happens at most
    // once per flag reset.
    if (Prefs::SAVE_FIRSTCHECKDRONE == 0) {
        speech_.UpdateTextSpeech(PreConsts::TEXT_SPEECH_HACANREACHTHINGSONHIGHWITHTHISDRONE);
        if (AudioManager::ins) AudioManager::ins->PlayOtherSoundSpeech(PreConsts::AUDIO_map1VoiceC5);
        Prefs::SAVE_FIRSTCHECKDRONE = 1;
    }
    HideHint();
    if (Prefs::SAVE_ClickRemoteDroneFirst == 0) {
        // The flag is set before asking whether an offer is due, so a first press that comes too
        // early uses up the chance.
        Prefs::SAVE_ClickRemoteDroneFirst = 1;
        if (RewardOfferDue()) ShowItemRewards("ControlDrone");
    }
}

// Moves the drone to the recall point chosen by two indexes: the saved level picks the stage, then
// locationTeleport picks the point in it. If either has no entry the drone stays put, but the hint
// still closes and the press still counts as the first.
void HudDroneButtons::ChangeLocationDron() {
    Click();
    GameController* gc = GameController::ins;
    MapController* map = CurrentMap();
    if (gc && gc->droneMovement && map) {
        const VTPosTeleDrone* stage = EntryAt(map->vTPosTeleDrone, Prefs::SAVE_LEVEL_GAME);
        const Ref<Transform>* point = stage ? EntryAt(stage->posTele, map->locationTeleport) : nullptr;
        if (point && *point) gc->droneMovement->transform()->SetPosition((*point)->position());
    }
    HideHint();
    if (Prefs::SAVE_ClickTeleDroneFirst == 0) {
        Prefs::SAVE_ClickTeleDroneFirst = 1;
        if (RewardOfferDue()) ShowItemRewards("RecallDrone");
    }
}

void HudDroneButtons::SetActiveButtonDrone() {
    // The reward popup stores 2 on granting the drone, which passes this test. Lower values leave
    // the buttons as they are; they are not hidden here.
    if (Prefs::SAVE_DRONECONTROL > 1) Show(true);
}

}  // namespace game
