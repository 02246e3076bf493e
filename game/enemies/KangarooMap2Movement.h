#pragma once
// The second stage's kangaroo: on a fresh start it walks its route, stopping
// before each door to kick it in, then hunts the player with its navigation
// agent. A thrown toy knocks it down once per toy; the fall clip's end puts it
// back on the hunt.
#include <vector>

#include "game/common/Engine.h"

namespace eng {
class Animator;
class NavMeshAgent;
}  // namespace eng

namespace game {

class KangarooMap2Movement : public Component {
public:
    Ref<NavMeshAgent> aIKangaroo;
    Ref<Animator> anim;
    Ref<Transform> targetKangaroo;                   // followed once the hunt starts
    std::vector<Ref<Transform>> targetMoveKickDoor;  // one stop before each door, in order
    Ref<Transform> targetMoveKickDoorEnd;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(Collision& collision) override;

    // Editor-wired restarts of the hunt and of the door route.
    void KangarooMove();
    void MoveKangarooAttackDoor();
    Sequence IeKangarooMove();
    Sequence IeMoveKangarooAttackDoor();

private:
    void SetRun(bool on);
    void WalkTo(const Transform* point, float seconds, bool huntAtEnd);
};

void RegisterKangarooMap2Movement(Registry& r);

}  // namespace game
