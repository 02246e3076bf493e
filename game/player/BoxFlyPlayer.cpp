/*
 * Launches the pawn when a player-tagged collider enters, then ignores entries for a second. A
 * sequence starts on each such entry, and checkActive decides inside it whether to launch or end
 * at once.
 */
#include "game/player/BoxFlyPlayer.h"

#include "engine/physics/Collider.h"
#include "game/flow/GameController.h"
#include "game/player/PlayerMovement.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {
constexpr float kReArm = 1.0f;
}  // namespace

void BoxFlyPlayer::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    StartCoroutine(IeFly());
}

Sequence BoxFlyPlayer::IeFly() {
    if (checkActive) co_return;
    checkActive = true;
    // With the pawn's default gravity of -10 and jumpHeight of 2, a multiple of 1 gives an upward
    // speed of sqrt(40), about 6.3.
    if (GameController::ins && GameController::ins->playerMovement)
        GameController::ins->playerMovement->JumpStrong(m_jumpHeight);
    co_await WaitSeconds{kReArm};
    checkActive = false;
}

void RegisterBoxFlyPlayer(Registry& r) {
    r.Component<BoxFlyPlayer>("BoxFlyPlayer")
        .Field("checkActive", &BoxFlyPlayer::checkActive)
        .Field("m_jumpHeight", &BoxFlyPlayer::m_jumpHeight);
}

}  // namespace game
