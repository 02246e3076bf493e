/*
 * Ends the train stage when a collider with the train's tag enters the zone. OnTriggerEnter starts
 * IeCrash, which works in timed steps: take away the controls, detach the rider, wait, sound the
 * impact and tip the carriages, wait again, then call SwitchToNextStage. A missing HUD, train or
 * player skips its own step, and the stage switch is still reached.
 */
#include "game/enemies/BoxEndGameMap2.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/NextStageSwitch.h"
#include "game/flow/GameController.h"
#include "game/flow/ObjectLists.h"
#include "game/flow/StageAdvance.h"
#include "game/items/ItemSupport.h"
#include "game/minigames/ControlTrain.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"

namespace game {

namespace {

constexpr float kJumpAfterCrash = 2.5f;
constexpr float kBeforeImpact = 1.0f;
constexpr float kTip = 2.0f;
constexpr float kAfterImpact = 3.0f;
// Each carriage tips over by its own whole number of degrees in [50, 80).
constexpr int kTipLeast = 50;
constexpr int kTipBeyondMost = 80;
// The next stage is entered facing back the way the train came.
const Vector2 kNextStageLook{0.0f, -180.0f};

// The rider is thrown clear of the train: off its seat and able to jump again.
void ThrowRiderClear() {
    GameController* gc = GameController::ins;
    PlayerMovement* pawn = gc ? gc->playerMovement.get() : nullptr;
    if (!pawn) return;
    if (SetCamControl* look = pawn->setCamControl.get())
        if (look->camTarget)
            if (auto* shake = look->camTarget->gameObject()->GetComponent<CameraShake>()) shake->ShakeCamera(true);
    // With no parent, the player stops following the transform it rode on, so the tipping that
    // comes later does not turn the view with it.
    pawn->transform()->SetParent(nullptr);
    pawn->jumpHeight = kJumpAfterCrash;
}

}  // namespace

void BoxEndGameMap2::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_TRAIN)) return;
    StartCoroutine(IeCrash());
}

Sequence BoxEndGameMap2::IeCrash() {
    // The trigger is switched off ahead of the waits, so another collider with the train's tag
    // cannot start a second crash during the four seconds this one takes.
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (GamePlayUI* hud = Hud()) {
        hud->DisableJoyStickEndGame();
        SetActiveIfSet(hud->uIEndGame, true);
    }
    SetActiveIfSet(tauparent, false);
    ThrowRiderClear();
    co_await WaitSeconds{kBeforeImpact};

    PlaySound(PreConsts::AUDIO_TrainImpact);
    if (ControlTrain* train = controlTrainPlayer.get()) {
        for (const auto& car : train->toaTau) {
            // The roll is made per carriage, from 50 to 79 degrees. The tilt lasts 2 seconds and
            // the wait below 3, so it is finished a second before the stage changes.
            const float tip = static_cast<float>(Random::Range(kTipLeast, kTipBeyondMost));
            if (car) DOLocalRotate(car.get(), Vector3{0.0f, 0.0f, tip}, kTip).SetEase(Ease::Linear);
        }
        train->speedMove = 0.0f;
    }
    co_await WaitSeconds{kAfterImpact};
    SwitchToNextStage(kNextStageLook, true);
}

// The game:: qualifier picks the free function; without it the member would call itself without
// end.
void BoxEndGameMap2::CheckNamePopStartGame() { game::CheckNamePopStartGame(); }

void RegisterBoxEndGameMap2(Registry& r) {
    r.Component<BoxEndGameMap2>("BoxEndGameMap2")
        .Field("controlTrainPlayer", &BoxEndGameMap2::controlTrainPlayer)
        .Field("tauparent", &BoxEndGameMap2::tauparent)
        .Method("CheckNamePopStartGame", &BoxEndGameMap2::CheckNamePopStartGame);
}

}  // namespace game
