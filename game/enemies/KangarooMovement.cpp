#include "game/enemies/KangarooMovement.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/KangarooSupport.h"

namespace game {

namespace {
constexpr float kStartWait = 1.0f;
constexpr float kTurnWait = 0.5f;
constexpr float kAfterHopWait = 2.5f;
}  // namespace

void KangarooMovement::OnEnable() { StartCoroutine(IeKangarooMove()); }

void KangarooMovement::KangarooMove() { StartCoroutine(IeKangarooMove()); }

Sequence KangarooMovement::IeKangarooMove() {
    co_await WaitSeconds{kStartWait};
    for (const Ref<Transform>& point : posMoveKangaroo) {
        kangaroo::FacePoint(transform(), point.get());
        co_await WaitSeconds{kTurnWait};
        kangaroo::HopTo(transform(), point.get(), anim.get());
        co_await WaitSeconds{kAfterHopWait};
    }
    StartHunt();
}

void KangarooMovement::StartHunt() {
    if (anim) anim->SetBool("Run", true);
    if (aIKangaroo) aIKangaroo->SetEnabled(true);
    targetKangaroo = kangaroo::PlayerTransform();
    if (aIKangaroo && targetKangaroo) aIKangaroo->SetDestination(targetKangaroo->localPosition());
}

void KangarooMovement::Update() {
    // The player normally has no parent, so its local position is its position.
    if (targetKangaroo && aIKangaroo) aIKangaroo->SetDestination(targetKangaroo->localPosition());
}

void RegisterKangarooMovement(Registry& r) {
    r.Component<KangarooMovement>("KangarooMovement")
        .Field("aIKangaroo", &KangarooMovement::aIKangaroo)
        .Field("anim", &KangarooMovement::anim)
        .Field("body", &KangarooMovement::body)
        .Field("targetKangaroo", &KangarooMovement::targetKangaroo)
        .Field("canMove", &KangarooMovement::canMove)
        .Field("posMoveKangaroo", &KangarooMovement::posMoveKangaroo)
        .Method("KangarooMove", &KangarooMovement::KangarooMove);
}

}  // namespace game
