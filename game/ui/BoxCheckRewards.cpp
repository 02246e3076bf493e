#include "game/ui/BoxCheckRewards.h"

#include "engine/physics/Collider.h"
#include "game/enemies/KangarooSupport.h"
#include "game/flow/GameController.h"
#include "game/storage/PreConsts.h"

namespace game {

void BoxCheckRewards::OnTriggerEnter(Collider& other) {
    GameObject* who = other.gameObject();
    const bool player = who->CompareTag(PreConsts::TAG_PLAYER) && !checkNoColli;
    // A monster's body may reach the zone first with an untagged part of it (a catch zone).
    if (!player && !kangaroo::IsMonster(other)) return;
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
