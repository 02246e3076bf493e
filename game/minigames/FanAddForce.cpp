/*
 * Pushes the player by writing a mode, a direction and a speed to PlayerMovement once, when the
 * push begins, and by resetting the mode when it ends. Trigger stays begin it, and either a stay
 * with the fan at rest or the player's exit ends it.
 */
#include "game/minigames/FanAddForce.h"

#include "game/flow/GameController.h"
#include "game/minigames/MiniGameSupport.h"
#include "game/player/PlayerMovement.h"

namespace game {

namespace {

constexpr const char* kWindSound = "WindBlow";

PlayerMovement* Motor() {
    GameController* gc = GameController::ins;
    return gc ? gc->playerMovement.get() : nullptr;
}

void EndPush() {
    StopMiniGameSound(kWindSound);
    if (PlayerMovement* pm = Motor()) pm->moveFan = MoveFan::NONE;
}

}  // namespace

void FanAddForce::OnTriggerStay(Collider& other) {
    if (!IsPlayer(other)) return;
    const bool pushSet = MiniGameSoundOn(kWindSound);
    // When the fan stops with the player still inside, no exit comes, so the push has to be ended
    // from the stay.
    if (!checkSoundFan) {
        if (pushSet) EndPush();
        return;
    }
    if (pushSet) return;
    PlayMiniGameSound(kWindSound);
    PlayerMovement* pm = Motor();
    if (!pm) return;
    // Without m_fan the zone's position is subtracted from itself, which gives a zero direction.
    pm->moveFan = MoveFan::MOVE;
    // Not normalised: a zone set farther from its fan pushes harder.
    pm->dirPushPlayer = transform()->position() - (m_fan ? m_fan->position() : transform()->position());
    pm->slideSpeed = speedFan;
}

void FanAddForce::OnTriggerExit(Collider& other) {
    if (IsPlayer(other) && MiniGameSoundOn(kWindSound)) EndPush();
}

void RegisterFanAddForce(Registry& r) {
    r.Component<FanAddForce>("FanAddForce")
        .Field("m_fan", &FanAddForce::m_fan)
        .Field("speedFan", &FanAddForce::speedFan)
        .Field("checkSoundFan", &FanAddForce::checkSoundFan);
}

}  // namespace game
