/*
 * Switches its own object off when a collider with the drone tag enters; touches by other
 * colliders leave it standing.
 */
#include "game/drone/DroneColliderGhost.h"

#include "engine/physics/Collider.h"
#include "game/storage/PreConsts.h"

namespace game {

void DroneColliderGhost::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_DRONE)) return;
    gameObject()->SetActive(false);
}

void RegisterDroneColliderGhost(Registry& r) { r.Component<DroneColliderGhost>("DroneColliderGhost"); }

}  // namespace game
