#pragma once
// A chasing jester: waits, then hunts the player with its navigation agent. The
// combined jester speeds up the longer the chase lasts.
#include "game/common/Engine.h"

namespace eng {
class Animator;
class BoxCollider;
class NavMeshAgent;
}  // namespace eng

namespace game {

class JesterChaiseMovement : public Component {
public:
    Ref<NavMeshAgent> aIJesterChaise;
    Ref<Animator> anim;
    Ref<Transform> targetJester;  // none until the chase starts
    Ref<BoxCollider> boxJester;   // the catch collider, switched by cut-ins and the stage's end
    float timeWait = 0.0f;
    bool jesterComplex = false;  // the combined jester speeds up over time
    float timeDuoi = 0.0f;       // chase timer of the speed-up

    void OnEnable() override;
    void Update() override;

private:
    Sequence IeStartChase();
};

void RegisterJesterChaiseMovement(Registry& r);

}  // namespace game
