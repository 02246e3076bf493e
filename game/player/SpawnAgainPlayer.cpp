#include "game/player/SpawnAgainPlayer.h"

#include "engine/physics/Collider.h"
#include "game/flow/GameController.h"
#include "game/storage/PreConsts.h"

namespace game {

void SpawnAgainPlayer::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    if (GameController::ins) GameController::ins->vtSpawnAgain = vtSpawn;
    // Spent: a later pass through the zone must not move the retry point back.
    world().Destroy(gameObject());
}

void RegisterSpawnAgainPlayer(eng::Registry& r) {
    r.Component<SpawnAgainPlayer>("SpawnAgainPlayer").Field("vtSpawn", &SpawnAgainPlayer::vtSpawn);
}

}  // namespace game
