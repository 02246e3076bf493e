/*
 * Switches the touch controls between walking and the two puzzle overlays. Reset puts them back to
 * the on-foot state, the joystick methods are the shared steps for that, and the overlay methods
 * hand this object to free functions of the same name. Missing controls are skipped, so a HUD with
 * only some of them still works.
 */
#include "game/ui/HudControls.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/ObjectLists.h"
#include "game/player/PlayerMovement.h"
#include "game/storage/PreConsts.h"
#include "game/ui/MoveRightLeftHandler.h"
#include "game/ui/SteeringWheelUI.h"

namespace game {

namespace {

void StopStep() {
    if (AudioManager::ins) AudioManager::ins->StopOther(PreConsts::AUDIO_STEP);
}

}  // namespace

void HudControls::Reset() {
    if (steeringWheelUI) steeringWheelUI->gameObject()->SetActive(false);
    SetActiveIfSet(exitBtnExitSteering, false);
    SetActiveIfSet(lookCircle, false);
    // A run always starts on foot, whatever the last one ended in (the drone's
    // flight hides the jump button).
    SetActiveIfSet(btnJump, true);
    if (btnJump)
        if (auto* group = btnJump->GetComponent<CanvasGroup>()) group->blocksRaycasts = true;
    StopStep();
    // Enabling comes before releasing, so the stick ends up both usable and at rest even if the
    // last run left it disabled.
    EnableJoyStick();
    ReleaseJoystick();
}

void HudControls::ReleaseJoystick() {
    if (floatingJoystick) floatingJoystick->Release();
}

void HudControls::EnableJoyStick() {
    if (floatingJoystick) floatingJoystick->SetEnabled(true);
}

void HudControls::DisableJoyStick() {
    // The step sound is stopped here as well, since a stick switched off in mid-walk would
    // otherwise leave it playing.
    StopStep();
    ReleaseJoystick();
    if (floatingJoystick) floatingJoystick->SetEnabled(false);
}

void HudControls::Jump() {
    if (GameController::ins && GameController::ins->playerMovement) GameController::ins->playerMovement->Jump();
}

void HudControls::ActiveSteeringWheelUI(SteeringWheelMap4* steering, GameObject* cam, bool active) {
    // The game:: prefix picks the free function; without it the name would resolve to this method.
    game::ActiveSteeringWheelUI(*this, steering, cam, active);
}

void HudControls::ExitSteeringWheelUI() { game::ExitSteeringWheelUI(*this); }

void HudControls::ActiveLockCircle(LockCircle* lockCircle, GameObject* cam, bool stage) {
    game::ActiveLockCircle(*this, lockCircle, cam, stage);
}

}  // namespace game
