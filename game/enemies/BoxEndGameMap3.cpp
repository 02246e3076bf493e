/*
 * Takes a player who reaches the exit through a timed ending. IeEnd sets the jester idle with its
 * box off, removes the controls and shakes the view, then waits 1.5 seconds before the impact
 * sound and another 1.5 before the stage switch. Both helpers return quietly when something they
 * need is missing, so the ending does not depend on the jester or the camera.
 */
#include "game/enemies/BoxEndGameMap3.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/enemies/JesterChaiseMovement.h"
#include "game/enemies/NextStageSwitch.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/flow/ObjectLists.h"
#include "game/flow/StageAdvance.h"
#include "game/items/ItemSupport.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"

namespace game {

namespace {

constexpr float kBeforeImpact = 1.5f;
constexpr float kAfterImpact = 1.5f;
// The next stage lies straight ahead of the exit.
const Vector2 kNextStageLook{0.0f, 0.0f};

void HaltJester(JesterChaiseMovement* jester) {
    if (!jester) return;
    if (jester->anim) jester->anim->SetTrigger("Idle");
    if (jester->boxJester) jester->boxJester->SetEnabled(false);
}

void ShakeView() {
    GameController* gc = GameController::ins;
    PlayerMovement* pawn = gc ? gc->playerMovement.get() : nullptr;
    // Each link becomes null when the one before it is missing, so the single test below covers
    // the controller, the player and the look control.
    SetCamControl* look = pawn ? pawn->setCamControl.get() : nullptr;
    if (!look || !look->camTarget) return;
    if (auto* shake = look->camTarget->gameObject()->GetComponent<CameraShake>()) shake->ShakeCamera(false);
}

}  // namespace

void BoxEndGameMap3::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    StartCoroutine(IeEnd());
}

Sequence BoxEndGameMap3::IeEnd() {
    HaltJester(jesterComplex.get());
    // Switched off before the first wait; otherwise a player who stepped out and back in during
    // the three seconds would start a second ending.
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (GamePlayUI* hud = Hud()) {
        hud->DisableJoyStick();
        // Footsteps are cut together with the joystick, so they do not play on while the player
        // cannot walk.
        StopSound(PreConsts::AUDIO_STEP);
        SetActiveIfSet(hud->uIEndGame, true);
    }
    ShakeView();
    co_await WaitSeconds{kBeforeImpact};

    // These objects go at the moment of the impact, not at the trigger, so they stay in view for
    // the first 1.5 seconds.
    SetActiveAll(activeFalseObj, false);
    PlaySound(PreConsts::AUDIO_TrainImpact);
    // The maze's lights go out with its music; the pump works bring their own.
    MapController::EndRoomMusic();
    co_await WaitSeconds{kAfterImpact};
    // The drone stays the player's: only the crash of the train takes it away.
    SwitchToNextStage(kNextStageLook, false);
}

// Qualified so that the free function of the same name is called rather than this member again.
void BoxEndGameMap3::CheckNamePopStartGame() { game::CheckNamePopStartGame(); }

void RegisterBoxEndGameMap3(Registry& r) {
    r.Component<BoxEndGameMap3>("BoxEndGameMap3")
        .Field("activeFalseObj", &BoxEndGameMap3::activeFalseObj)
        .Field("jesterComplex", &BoxEndGameMap3::jesterComplex)
        .Method("CheckNamePopStartGame", &BoxEndGameMap3::CheckNamePopStartGame);
}

}  // namespace game
