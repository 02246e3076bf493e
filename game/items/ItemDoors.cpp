// The door sequence, the slide and turn of its leaves, and the immediate door.
#include "game/items/Items.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/ObjectLists.h"
#include "game/items/ItemSupport.h"

namespace game {

namespace {

constexpr float kAnimatorPause = 0.5f;

void EnableAnimator(const Ref<Animator>& animator) {
    if (animator) animator->SetEnabled(true);
}

}  // namespace

void Items::MoveDoor() { StartCoroutine(IeMoveDoor()); }

// Objects are switched at once, then the sound and the leaves follow. With the default delays the
// sound comes at 0.5 s and the movement at 1.5 s.
Sequence Items::IeMoveDoor() {
    // Only an item with parts to move is marked as used here; one without keeps its tag and
    // indicator.
    if (AnimMoveSet()) {
        gameObject()->SetTag(kUntaggedTag);
        IndicatorGreen();
        canPickUp = true;
    }
    // Off comes before on, so an object in both lists ends up on.
    SetActiveAll(setActiveConditionFalse, false);
    SetActiveAll(setActiveConditionTrue, true);
    CheckFireBaseMoveAnim();
    co_await WaitSeconds{delaySoundOpenDoor};
    PlaySound("OpenDoor");
    co_await WaitSeconds{delayOpenDoor};
    if (!AnimMoveSet()) co_return;
    Vector3 offset;
    if (SlideOffset(movePosition, distanceMove, offset)) MoveDo(offset.x, offset.y, offset.z);
    else if (movePosition == MovePosition::ROTATIONY) RotationY(distanceMove);
}

// A single leaf moves against the offset, and two leaves part: with MOVEX and a distance of 2, the
// first goes 2 towards negative x and the second 2 towards positive x. With three or more, none
// moves.
void Items::MoveDo(float x, float y, float z) {
    canPickUp = true;
    const Vector3 offset{x, y, z};
    if (animMove.size() == 1) {
        Ref<Transform> leaf = animMove[0];
        if (!leaf) return;
        Ref<Animator> animator = animatorDoor;
        // The callback runs timeMove seconds later, so it holds its own references and tests them
        // again before use.
        DOLocalMove(leaf.get(), leaf->localPosition() - offset, timeMove).OnComplete([leaf, animator] {
            if (!leaf || !animator) return;
            // A pause on the spot before the door's own animation takes over.
            DOLocalMove(leaf.get(), leaf->localPosition(), kAnimatorPause).OnComplete([animator] {
                EnableAnimator(animator);
            });
        });
    } else if (animMove.size() == 2) {
        Ref<Transform> first = animMove[0];
        Ref<Transform> second = animMove[1];
        if (first) DOLocalMove(first.get(), first->localPosition() - offset, timeMove);
        if (second) {
            // The animator waits for the second leaf alone; both leaves take timeMove, so the
            // first is done by then too.
            Ref<Animator> animator = animatorDoor;
            DOLocalMove(second.get(), second->localPosition() + offset, timeMove).OnComplete([animator] {
                EnableAnimator(animator);
            });
        }
    }
}

// Turns the first part only; distanceMove arrives here as the angle about Y.
void Items::RotationY(float y) {
    canPickUp = true;
    if (animMove.empty() || !animMove[0]) return;
    DOLocalRotate(animMove[0].get(), Vector3{0.0f, y, 0.0f}, timeMove);
}

// The immediate door skips both delays. The sound plays even when there is nothing to move.
void Items::MoveDoorADS() {
    PlaySound("OpenDoor");
    if (!AnimMoveSet()) return;
    CheckFireBaseMoveAnim();
    Vector3 offset;
    // Modes that do not slide, ROTATIONY among them, end here after the sound and the hook.
    if (!SlideOffset(movePosition, distanceMove, offset)) return;
    MoveDoADS(offset.x, offset.y, offset.z);
}

// Leaves move in the same directions as in MoveDo, but the item's collider goes off and the door's
// animator is not enabled.
void Items::MoveDoADS(float x, float y, float z) {
    CheckFireBaseMoveAnim();
    canPickUp = true;
    IndicatorGreen();
    if (boxCollider) boxCollider->SetEnabled(false);
    const Vector3 offset{x, y, z};
    if (animMove.size() == 1 && animMove[0]) {
        DOLocalMove(animMove[0].get(), animMove[0]->localPosition() - offset, timeMove);
    } else if (animMove.size() == 2) {
        if (animMove[0]) DOLocalMove(animMove[0].get(), animMove[0]->localPosition() - offset, timeMove);
        if (animMove[1]) DOLocalMove(animMove[1].get(), animMove[1]->localPosition() + offset, timeMove);
    }
}

}  // namespace game
