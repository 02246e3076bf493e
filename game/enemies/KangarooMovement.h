#pragma once
// The first stage's chasing kangaroo: once activated it hops along its points,
// then hunts the player with its navigation agent, given the player's position
// every frame.
#include <vector>

#include "game/common/Engine.h"

namespace eng {
class Animator;
class NavMeshAgent;
}  // namespace eng

namespace game {

class KangarooMovement : public Component {
public:
    Ref<NavMeshAgent> aIKangaroo;
    Ref<Animator> anim;
    Ref<Transform> body;            // the model, a child
    Ref<Transform> targetKangaroo;  // followed once the hunt starts
    bool canMove = false;           // set by the release cut-in, read by the kill zone
    std::vector<Ref<Transform>> posMoveKangaroo;

    void OnEnable() override;
    void Update() override;

    // Starts the hops again (editor-wired).
    void KangarooMove();
    Sequence IeKangarooMove();

private:
    void StartHunt();
};

void RegisterKangarooMovement(Registry& r);

}  // namespace game
