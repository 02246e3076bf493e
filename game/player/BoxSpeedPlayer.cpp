/*
 * Sets the pawn's walking speed and then switches its own object off, so it works once until
 * something turns it back on. The speed is worked out from GameController's speedPlayer, not from
 * the pawn's current speed, so crossing several strips does not compound the boost.
 */
#include "game/player/BoxSpeedPlayer.h"

#include "engine/physics/Collider.h"
#include "game/flow/GameController.h"
#include "game/flow/ObjectLists.h"
#include "game/player/PlayerMovement.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {
constexpr float kBoost = 1.2f;
}  // namespace

void BoxSpeedPlayer::OnTriggerEnter(Collider& other) {
    GameObject* entering = other.gameObject();
    if (!entering->CompareTag(PreConsts::TAG_PLAYER)) return;
    // The tagged collider may sit on a child of the pawn.
    PlayerMovement* pawn = entering->GetComponentInParent<PlayerMovement>();
    if (pawn && GameController::ins) {
        const float normal = GameController::ins->speedPlayer;
        // With speedPlayer at 15, a boosted strip gives 18.
        pawn->speed = speedFlash == 0 ? kBoost * normal : normal;
    }
    SetActiveIfSet(objSpeed, true);
    gameObject()->SetActive(false);
}

void RegisterBoxSpeedPlayer(Registry& r) {
    r.Component<BoxSpeedPlayer>("BoxSpeedPlayer")
        .Field("objSpeed", &BoxSpeedPlayer::objSpeed)
        .Field("speedFlash", &BoxSpeedPlayer::speedFlash);
}

}  // namespace game
