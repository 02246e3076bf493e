/*
 * Switches the view to a cut-in camera when the player enters, with side effects picked by
 * rotationCam. ChangeCam applies the immediate effects and starts the timed sequences:
 * IeReturningCut gives the view back, IeDeathCut ends the run through LoseRun, and IeJesterHold
 * runs beside a returning cut. The two cuts share the camera brain's default blend time, which
 * they raise to half a second and later put back to zero. ChangeCam is also registered by name, so
 * a cut need not begin with the trigger.
 */
#include "game/player/BoxRotationCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/AudioManager.h"
#include "game/enemies/JesterChaiseMovement.h"
#include "game/flow/GameController.h"
#include "game/flow/ObjectLists.h"
#include "game/player/DeadZone.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr float kCutBlend = 0.5f;

GamePlayUI* Hud() { return UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr; }

SetCamControl* PawnLook() {
    GameController* gc = GameController::ins;
    if (!gc || !gc->playerMovement) return nullptr;
    return gc->playerMovement->setCamControl.get();
}

void Play(const char* name) {
    if (AudioManager::ins) AudioManager::ins->PlayOther(name);
}

// Neither moving nor catching while the camera shows it.
void SetJesterStill(JesterChaiseMovement* jester, bool still) {
    if (!jester) return;
    if (jester->aIJesterChaise) jester->aIJesterChaise->SetEnabled(!still);
    if (jester->boxJester) jester->boxJester->SetEnabled(!still);
}

}  // namespace

void BoxRotationCamera::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    ChangeCam();
}

void BoxRotationCamera::ChangeCam() {
    switch (rotationCam) {
        case RotationCam::CamEndOngTruot1Map1:
            Play(PreConsts::AUDIO_SpikeAttackPlayer);
            SetActiveAll(blood, true);
            StartCoroutine(IeDeathCut());
            break;
        case RotationCam::CamLookStickMap1: StartCoroutine(IeReturningCut()); break;
        case RotationCam::CamLockJesterMap2:
            Play(PreConsts::AUDIO_JumpScareJester);
            StartCoroutine(IeReturningCut());
            break;
        case RotationCam::CamLockJester2Map2:
            // Hidden before the cut begins and not shown again here when the view returns.
            SetActiveIfSet(objActive, false);
            StartCoroutine(IeReturningCut());
            break;
        case RotationCam::CamLockJesterComplexMap3:
            SetActiveAll(activeTrue, true);
            StartCoroutine(IeReturningCut());
            break;
        case RotationCam::CamLockKeyCardJesterChaise:
            StartCoroutine(IeReturningCut());
            StartCoroutine(IeJesterHold());
            break;
        case RotationCam::NONE: break;
    }
}

void BoxRotationCamera::SetBlend(float seconds) {
    GameController* gc = GameController::ins;
    if (gc && gc->cameraBrain) gc->cameraBrain->SetDefaultBlendTime(seconds);
}

Sequence BoxRotationCamera::IeReturningCut() {
    SetActiveIfSet(cam, true);
    // Closes only the trigger: a direct call to ChangeCam still plays the cut.
    if (boxCollider) boxCollider->SetEnabled(false);
    SetBlend(kCutBlend);
    if (SetCamControl* look = PawnLook()) look->SetCamTargetFalse();
    co_await WaitSeconds{time};
    SetActiveIfSet(cam, false);
    // The pawn's look is fetched again instead of being kept across the wait, so a pawn replaced
    // or removed meanwhile is not reached through an old pointer.
    if (SetCamControl* look = PawnLook()) look->SetCamTargetTrue();
    // The blend back to the pawn's view needs this time; dropping the blend time to zero must wait
    // until it is over. With the default time of 3 the sequence ends 3.5 seconds after it starts.
    co_await WaitSeconds{kCutBlend};
    // Later camera switches cut instantly again.
    SetBlend(0.0f);
}

// Unlike the returning cut, this one leaves boxCollider alone, so the zone can play again on a
// later entry.
Sequence BoxRotationCamera::IeDeathCut() {
    SetActiveIfSet(cam, true);
    SetBlend(kCutBlend);
    if (SetCamControl* look = PawnLook()) look->SetCamTargetFalse();
    if (GamePlayUI* hud = Hud()) {
        SetActiveIfSet(hud->uIEndGame, true);
        hud->DisableJoyStickEndGame();
    }
    co_await WaitSeconds{kCutBlend};
    SetBlend(0.0f);
    // Counted from the end of the blend in, so with the default time of 3 the lose screen comes
    // 3.5 seconds after the cut starts.
    co_await WaitSeconds{time};
    SetActiveAll(blood, false);
    // Off with the blood: left on, it would outrank the revived player's own
    // view and keep showing the spikes.
    SetActiveIfSet(cam, false);
    // The zone lives in the map: switching the map off ends this sequence
    // after this step, so the whole ending happens here.
    LoseRun();
}

Sequence BoxRotationCamera::IeJesterHold() {
    SetJesterStill(jesterChaise.get(), true);
    // Lasts as long as the whole returning cut, blend back included, so the jester stays still
    // until the player has the full view again.
    co_await WaitSeconds{time + kCutBlend};
    SetJesterStill(jesterChaise.get(), false);
}

void RegisterBoxRotationCamera(Registry& r) {
    r.Enum<RotationCam>("RotationCam", ENG_ENUM_NAMES(RotationCam, GAME_ROTATION_CAM_VALUES));
    r.Component<BoxRotationCamera>("BoxRotationCamera")
        .Field("cam", &BoxRotationCamera::cam)
        .Field("boxCollider", &BoxRotationCamera::boxCollider)
        .Field("rotationCam", &BoxRotationCamera::rotationCam)
        .Field("objActive", &BoxRotationCamera::objActive)
        .Field("activeTrue", &BoxRotationCamera::activeTrue)
        .Field("jesterChaise", &BoxRotationCamera::jesterChaise)
        .Field("blood", &BoxRotationCamera::blood)
        .Field("time", &BoxRotationCamera::time)
        .Method("ChangeCam", &BoxRotationCamera::ChangeCam);
}

}  // namespace game
