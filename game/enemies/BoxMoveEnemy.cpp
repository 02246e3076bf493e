/*
 * Reacts to two kinds of visitor, told apart by tag. An enemy is given the first point of its
 * first group as target and the zone stays on; the player switches on wobwob's object and the zone
 * turns itself off.
 */
#include "game/enemies/BoxMoveEnemy.h"

#include "engine/nav/TargetFollower.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyController.h"

namespace game {

void BoxMoveEnemy::OnTriggerEnter(Collider& other) {
    GameObject* go = other.gameObject();
    if (go->CompareTag("Enemy")) {
        // The monster's collider sits on a child of the object that drives it.
        Transform* parent = other.transform()->parent();
        EnemyController* enemy = parent ? parent->gameObject()->GetComponent<EnemyController>() : nullptr;
        // Both lists are tested before they are indexed. Only the follower's target changes; the
        // monster's indexMove is left as it was.
        if (enemy && enemy->targetSetter && !enemy->pointMoves.empty() && !enemy->pointMoves[0].point.empty())
            enemy->targetSetter->target = enemy->pointMoves[0].point[0];
    }
    if (go->CompareTag("Player")) {
        if (wobwob) wobwob->gameObject()->SetActive(true);
        gameObject()->SetActive(false);
    }
}

void RegisterBoxMoveEnemy(eng::Registry& r) {
    r.Component<BoxMoveEnemy>("BoxMoveEnemy").Field("wobwob", &BoxMoveEnemy::wobwob);
}

}  // namespace game
