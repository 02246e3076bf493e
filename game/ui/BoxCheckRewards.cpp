#include "game/ui/BoxCheckRewards.h"

#include "engine/physics/Collider.h"
#include "game/flow/GameController.h"
#include "game/storage/PreConsts.h"

namespace game {

void BoxCheckRewards::OnTriggerEnter(Collider& other) {
    GameObject* who = other.gameObject();
    const bool player = who->CompareTag(PreConsts::TAG_PLAYER) && !checkNoColli;
    if (!player && !who->CompareTag(PreConsts::TAG_ENEMY)) return;
    if (GameController::ins) GameController::ins->TimeShowPoupRewardsBox(numMissions, numberConditions);
    gameObject()->SetActive(false);
}

void RegisterBoxCheckRewards(Registry& r) {
    r.Component<BoxCheckRewards>("BoxCheckRewards")
        .Field("numMissions", &BoxCheckRewards::numMissions)
        .Field("numberConditions", &BoxCheckRewards::numberConditions)
        .Field("checkNoColli", &BoxCheckRewards::checkNoColli);
}

}  // namespace game
