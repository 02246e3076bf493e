/*
 * Makes the pawn ride a carrier by reparenting its transform while a player-tagged collider is
 * inside a zone. The collider only opens the gate: the transform that moves is that of the pawn
 * held by GameController. CarryPawn is repeated on stay events, and ReleasePawn ends the ride on
 * exit.
 */
#include "game/player/AddParentPlayer.h"

#include "engine/physics/Collider.h"
#include "game/flow/GameController.h"
#include "game/player/PlayerMovement.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {

Transform* CurrentPawn() {
    GameController* gc = GameController::ins;
    return gc && gc->playerMovement ? gc->playerMovement->transform() : nullptr;
}

}  // namespace

void CarryPawn(Collider& other, Transform* carrier) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    Transform* pawn = CurrentPawn();
    if (pawn && carrier) pawn->SetParent(carrier);
}

void ReleasePawn(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    Transform* pawn = CurrentPawn();
    if (!pawn) return;
    // Goes to the scene root, not back to a parent the pawn had before the ride.
    pawn->SetParent(nullptr);
    // The carrier may have turned the pawn; its look pivot keeps its own world angles.
    pawn->SetRotation(Quaternion::identity());
}

void AddParentPlayer::OnTriggerStay(Collider& other) { CarryPawn(other, parentObj.get()); }

void AddParentPlayer::OnTriggerExit(Collider& other) { ReleasePawn(other); }

void RegisterAddParentPlayer(Registry& r) {
    r.Component<AddParentPlayer>("AddParentPlayer").Field("parentObj", &AddParentPlayer::parentObj);
}

}  // namespace game
