/*
 * Walks a chain of zones as the player passes: each touch enables the next zone, turns this one
 * off and writes its id into the current map's locationTeleport, so the zone touched last decides
 * the value.
 */
#include "game/drone/CheckTeleportDrone.h"

#include "engine/physics/Collider.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/flow/ObjectLists.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {

// Prefers the game controller's map over the static instance; both can be null, hence the caller's
// test.
MapController* CurrentMap() {
    if (GameController::ins && GameController::ins->mapController) return GameController::ins->mapController.get();
    return MapController::ins;
}

}  // namespace

void CheckTeleportDrone::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    SetActiveIfSet(locationNext, true);
    gameObject()->SetActive(false);
    if (MapController* map = CurrentMap()) map->locationTeleport = id;
}

void RegisterCheckTeleportDrone(Registry& r) {
    r.Component<CheckTeleportDrone>("CheckTeleportDrone")
        .Field("locationNext", &CheckTeleportDrone::locationNext)
        .Field("id", &CheckTeleportDrone::id);
}

}  // namespace game
