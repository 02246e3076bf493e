/*
 * Drives a kangaroo through one of two openings chosen on enable: a timed door route whose final
 * walk starts the hunt, or the hunt directly. Coroutines keep the timing while tweens move the
 * transform, and the hunt hands movement to the navigation agent. Update steers only while
 * targetKangaroo is set and the agent is enabled. A hit by a toy disables the agent but leaves the
 * target, so the chase pauses rather than ends.
 */
#include "game/enemies/KangarooMap2Movement.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collision.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/KangarooSupport.h"
#include "game/enemies/SquareColliderKangaroo.h"
#include "game/flow/GameController.h"

namespace game {

namespace {
constexpr float kRouteStartWait = 2.0f;
constexpr float kKickWait = 1.5f;
constexpr float kDoorWalkTime = 8.0f;
// Counted from the start of the walk, not from arrival: with an 8 s walk the kangaroo stands 4 s
// at the door before it kicks. It must stay longer than kDoorWalkTime or the kick would begin
// mid-walk.
constexpr float kAtDoorWait = 12.0f;
constexpr float kEndWalkTime = 5.0f;
constexpr float kHuntWait = 0.5f;
}  // namespace

void KangarooMap2Movement::OnEnable() {
    // Only a fresh stage (no revive point passed yet) replays the door route.
    GameController* gc = GameController::ins;
    // A missing controller counts as a fresh stage.
    if (!gc || gc->vtSpawnAgain <= 0) StartCoroutine(IeMoveKangarooAttackDoor());
    else StartCoroutine(IeKangarooMove());
}

// With the target cleared, Update gives no destination after a re-enable until the hunt coroutine
// has looked the player up again.
void KangarooMap2Movement::OnDisable() { targetKangaroo = nullptr; }

void KangarooMap2Movement::KangarooMove() { StartCoroutine(IeKangarooMove()); }

void KangarooMap2Movement::MoveKangarooAttackDoor() { StartCoroutine(IeMoveKangarooAttackDoor()); }

void KangarooMap2Movement::SetRun(bool on) {
    if (anim) anim->SetBool("Run", on);
}

// Launches the walk and returns at once, so the caller does its own waiting. A null point skips
// the whole step, including the hunt that huntAtEnd would start.
void KangarooMap2Movement::WalkTo(const Transform* point, float seconds, bool huntAtEnd) {
    if (!point) return;
    SetRun(true);
    kangaroo::FacePoint(transform(), point);
    Ref<KangarooMap2Movement> self(this);
    DOLocalMove(transform(), point->localPosition(), seconds).SetEase(Ease::Linear).OnComplete([self, huntAtEnd] {
        if (!self) return;
        self->SetRun(false);
        // The tween outlives a switched-off map; only a kangaroo still in play hunts.
        if (huntAtEnd && self->gameObject()->activeInHierarchy()) self->KangarooMove();
    });
}

Sequence KangarooMap2Movement::IeMoveKangarooAttackDoor() {
    co_await WaitSeconds{kRouteStartWait};
    if (anim) anim->SetBool("KickTheDoor", true);
    co_await WaitSeconds{kKickWait};
    // With two stops the end walk starts after 2 + 1.5 + 2 * (12 + 1.5) = 30.5 s. An empty list
    // goes straight from the first kick to the end walk.
    for (size_t i = 0; i < targetMoveKickDoor.size(); ++i) {
        WalkTo(targetMoveKickDoor[i].get(), kDoorWalkTime, false);
        co_await WaitSeconds{kAtDoorWait};
        if (anim) anim->SetBool("KickTheDoor", true);
        co_await WaitSeconds{kKickWait};
    }
    WalkTo(targetMoveKickDoorEnd.get(), kEndWalkTime, true);
}

Sequence KangarooMap2Movement::IeKangarooMove() {
    co_await WaitSeconds{kHuntWait};
    SetRun(true);
    // The agent is switched on before it gets a destination, the same condition Update checks. If
    // no player is found the target stays null and the agent is given nowhere to go.
    if (aIKangaroo) aIKangaroo->SetEnabled(true);
    targetKangaroo = kangaroo::PlayerTransform();
    if (aIKangaroo && targetKangaroo) aIKangaroo->SetDestination(targetKangaroo->position());
}

void KangarooMap2Movement::Update() {
    // A fallen kangaroo has its agent off; the fall's end switches it back on.
    if (targetKangaroo && aIKangaroo && aIKangaroo->enabled()) aIKangaroo->SetDestination(targetKangaroo->position());
}

void KangarooMap2Movement::OnCollisionEnter(Collision& collision) {
    GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("ItemAttack")) return;
    auto* toy = other->GetComponent<SquareColliderKangaroo>();
    // Each toy knocks it down once, for the whole stage (also across revives).
    if (!toy || toy->canCollider) return;
    // Update skips a disabled agent, and since the target is kept, switching the agent on again is
    // enough to resume the chase.
    if (aIKangaroo) aIKangaroo->SetEnabled(false);
    if (anim) {
        anim->SetBool("Run", false);
        anim->SetBool("Fall", true);
    }
    // True here means the toy is used up: its later hits return at the test above.
    toy->canCollider = true;
}

void RegisterKangarooMap2Movement(Registry& r) {
    r.Component<KangarooMap2Movement>("KangarooMap2Movement")
        .Field("aIKangaroo", &KangarooMap2Movement::aIKangaroo)
        .Field("anim", &KangarooMap2Movement::anim)
        .Field("targetKangaroo", &KangarooMap2Movement::targetKangaroo)
        .Field("targetMoveKickDoor", &KangarooMap2Movement::targetMoveKickDoor)
        .Field("targetMoveKickDoorEnd", &KangarooMap2Movement::targetMoveKickDoorEnd)
        .Method("KangarooMove", &KangarooMap2Movement::KangarooMove)
        .Method("MoveKangarooAttackDoor", &KangarooMap2Movement::MoveKangarooAttackDoor);
}

}  // namespace game
