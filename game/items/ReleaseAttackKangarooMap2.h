#pragma once
// The toys of the second stage's hunt. A toy lying in the room is picked up
// (and counted on the map); the thrower, a launcher in the room, fires the next
// toy still waiting on it at the kangaroo, each one once.
#include <vector>

#include "game/items/Items.h"

namespace game {

class ReleaseAttackKangarooMap2 : public Items {
public:
    Ref<Transform> posSpawn;                 // not read
    Ref<Transform> posAttack;                // launch point; toys fly along its forward axis
    Ref<Transform> parentRoom;               // a launched toy stays in the room, off the launcher
    std::vector<Ref<GameObject>> objAttack;  // toys waiting on kinematic bodies
    int countAttack = 0;
    float force = 0;

    void CanShowPopupRewards(const std::string& name) override;
    void PickAttackKangarooMap2() override;
    void ReleaseAtKangarooMap2() override;
    void Fire();
};

}  // namespace game
