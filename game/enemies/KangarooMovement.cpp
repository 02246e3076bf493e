/*
 * Plays a scripted hop route and then chases the player. Enabling starts a coroutine that awaits
 * the shared hop walk, and the end of that walk starts the hunt, which enables the agent and
 * stores the target. While the target is empty, Update leaves the agent alone.
 */
#include "game/enemies/KangarooMovement.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/KangarooSupport.h"

namespace game {

namespace {
// The 2.5 s wait outlasts the 1 s hop, so the kangaroo rests 1.5 s on each point before turning to
// the next.
constexpr kangaroo::HopPace kPace{1.0f, 2.5f};
}  // namespace

void KangarooMovement::OnEnable() { StartCoroutine(IeKangarooMove()); }

void KangarooMovement::KangarooMove() { StartCoroutine(IeKangarooMove()); }

Sequence KangarooMovement::IeKangarooMove() {
    co_await kangaroo::HopAlong(transform(), posMoveKangaroo, anim.get(), kPace);
    StartHunt();
}

void KangarooMovement::StartHunt() {
    // The last hop has already ended and switched "Run" off by now, so it is not cleared again
    // behind the hunt.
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
