/*
 * Turns the lock circle while an overlay button is held, and closes the overlay from the confirm
 * button. ActiveLockCircle first hands the lock and camera to the HUD's handlers. From then on a
 * press sets isPressed, OnUpdateSelected acts on it according to inputLockCircle, and a release
 * clears it. The OUT button checks the lock on the press itself and leaves through LockCircleOut
 * on a later selected update.
 */
#include "game/ui/MoveRightLeftHandler.h"

#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/items/LockCircle.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr const char* kTurnSound = "RotLockCircle";

SetCamControl* PlayerLook() {
    GameController* gc = GameController::ins;
    return gc && gc->playerMovement ? gc->playerMovement->setCamControl.get() : nullptr;
}

}  // namespace

// Closing reads neither lockCircle nor cam, so callers may pass null; it works on the cameras the
// handlers kept from the last opening.
void ActiveLockCircle(HudControls& hud, LockCircle* lockCircle, GameObject* cam, bool stage) {
    if (stage) {
        for (const auto& handler : hud.moveRightLeftHandlers) {
            if (!handler) continue;
            handler->cam = cam;
            handler->m_lockCircle = lockCircle;
        }
        if (hud.lookCircle) hud.lookCircle->SetActive(true);
        return;
    }
    for (const auto& handler : hud.moveRightLeftHandlers)
        if (handler && handler->cam) handler->cam->SetActive(false);
    if (SetCamControl* look = PlayerLook()) look->SetCamTargetFalse();
    if (hud.lookCircle) hud.lookCircle->SetActive(false);
}

void MoveRightLeftHandler::OnPointerDown(PointerEventData&) {
    isPressed = true;
    if (inputLockCircle == InputLockCircle::OUT) {
        if (m_lockCircle) m_lockCircle->CheckUnlockLockCirlce();
    } else if (AudioManager::ins) {
        AudioManager::ins->PlayOther(kTurnSound);
    }
}

void MoveRightLeftHandler::OnPointerUp(PointerEventData&) {
    isPressed = false;
    // OUT started no turning sound, so it has none to stop.
    if (inputLockCircle != InputLockCircle::OUT && AudioManager::ins) AudioManager::ins->StopOther(kTurnSound);
}

void MoveRightLeftHandler::OnUpdateSelected(BaseEventData&) {
    // A button can stay selected after the finger lifts; without this test the lock would keep
    // turning.
    if (!isPressed) return;
    switch (inputLockCircle) {
        case InputLockCircle::OUT: LockCircleOut(); break;
        case InputLockCircle::ROTRIGHT: RotCircle(m_speedRot); break;
        case InputLockCircle::ROTLEFT: RotCircle(-m_speedRot); break;
        case InputLockCircle::NONE: break;
    }
}

void MoveRightLeftHandler::RotLockCircleLeft() { RotCircle(-m_speedRot); }

void MoveRightLeftHandler::RotLockCircleRight() { RotCircle(m_speedRot); }

// Scaling by the frame time keeps the turn independent of the frame rate: from z 10 at 90 degrees
// per second, a 0.02 second frame gives 11.8. X and Y are written as 0 and 90 on each call, so no
// other tilt survives.
void MoveRightLeftHandler::RotCircle(float speed) {
    if (!m_lockCircle) return;
    Transform* t = m_lockCircle->transform();
    const float z = t->eulerAngles().z;
    t->SetEulerAngles(Vector3{0.0f, 90.0f, z + Time::deltaTime() * speed});
}

void MoveRightLeftHandler::LockCircleOut() {
    if (cam) cam->SetActive(false);
    if (GamePlayUI* hud = UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr)
        hud->ActiveLockCircle(nullptr, nullptr, false);
    // Must follow the close, which calls SetCamTargetFalse; the other way round the player would
    // be left without the view.
    if (SetCamControl* look = PlayerLook()) look->SetCamTargetTrue();
}

void RegisterMoveRightLeftHandler(eng::Registry& r) {
    r.Enum<InputLockCircle>("InputLockCircle", ENG_ENUM_NAMES(InputLockCircle, GAME_INPUT_LOCK_CIRCLE_VALUES));
    r.Component<MoveRightLeftHandler>("MoveRightLeftHandler")
        .Field("cam", &MoveRightLeftHandler::cam)
        .Field("m_lockCircle", &MoveRightLeftHandler::m_lockCircle)
        .Field("inputLockCircle", &MoveRightLeftHandler::inputLockCircle)
        .Field("m_speedRot", &MoveRightLeftHandler::m_speedRot)
        .Field("isPressed", &MoveRightLeftHandler::isPressed)
        .Method("RotLockCircleLeft", &MoveRightLeftHandler::RotLockCircleLeft)
        .Method("RotLockCircleRight", &MoveRightLeftHandler::RotLockCircleRight)
        .Method("LockCircleOut", &MoveRightLeftHandler::LockCircleOut)
        .Method("RotCircle", &MoveRightLeftHandler::RotCircle);
}

}  // namespace game
