/*
 * Calls SetPosEnemy on the map's monster when the player enters, then switches itself off. The map
 * is taken from the GameController if it holds one, otherwise from MapController::ins; if neither
 * exists, the zone is still used up.
 */
#include "game/enemies/ChangeTargetEnemy.h"

#include "engine/physics/Collider.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"

namespace game {

void ChangeTargetEnemy::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    MapController* map = GameController::ins && GameController::ins->mapController
                             ? GameController::ins->mapController.get()
                             : MapController::ins;
    if (map && map->enemyController) map->enemyController->SetPosEnemy();
    gameObject()->SetActive(false);
}

void RegisterChangeTargetEnemy(eng::Registry& r) { r.Component<ChangeTargetEnemy>("ChangeTargetEnemy"); }

}  // namespace game
