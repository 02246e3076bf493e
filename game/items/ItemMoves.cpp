// The move and rotation sequences and the switching on of companion objects.
#include "game/items/Items.h"

#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/ObjectLists.h"
#include "game/items/ItemSupport.h"

namespace game {

// Slides the first part only. The hook runs before the mode is checked, so it is also called for
// modes that do not slide.
void Items::MoveObj() {
    if (!AnimMoveSet()) return;
    CheckFireBaseMoveAnim();
    Vector3 offset;
    if (!SlideOffset(movePosition, distanceMove, offset)) return;
    StartCoroutine(IeMoveObj(offset));
}

void Items::MoveP(float x, float y, float z) { StartCoroutine(IeMoveObj(Vector3{x, y, z})); }

Sequence Items::IeMoveObj(Vector3 offset) {
    // The item is marked as used before the delay, so it already counts as done while its part
    // still waits to move.
    canPickUp = true;
    gameObject()->SetTag(kUntaggedTag);
    if (boxCollider) boxCollider->SetEnabled(false);
    IndicatorGreen();
    co_await WaitSeconds{delaySoundOpenDoor};
    PlaySound(nameSound);
    if (animMove.empty() || !animMove[0]) co_return;
    Transform* part = animMove[0].get();
    // Adds the offset, where a single door leaf in MoveDo subtracts it: a part at x 1 with a MOVEX
    // distance of 2 goes to 3, a door leaf to -1.
    DOLocalMove(part, part->localPosition() + offset, timeMove);
}

void Items::RotationObj() {
    if (!AnimMoveSet()) return;
    CheckFireBaseMoveAnim();
    if (movePosition == MovePosition::ROTATIONY) StartCoroutine(IeRotation());
}

// Starts the turn without the parts check, the hook or the mode check of RotationObj; IeRotation
// copes with an empty list itself.
void Items::RotationDo() { StartCoroutine(IeRotation()); }

Sequence Items::IeRotation() {
    if (boxCollider) boxCollider->SetEnabled(false);
    SetActiveAll(setActiveCondition, true);
    IndicatorGreen();
    canPickUp = true;
    co_await WaitSeconds{delayOpenDoor};
    const float d = distanceMove;
    // Two parts turn in mirror image, 90 and -90 for a distance of 90. Other counts turn nothing,
    // though the objects and the indicator have already changed.
    if (animMove.size() == 1) {
        if (animMove[0]) DOLocalRotate(animMove[0].get(), Vector3{0.0f, d, 0.0f}, timeMove);
    } else if (animMove.size() == 2) {
        if (animMove[0]) DOLocalRotate(animMove[0].get(), Vector3{0.0f, d, 0.0f}, timeMove);
        if (animMove[1]) DOLocalRotate(animMove[1].get(), Vector3{0.0f, -d, 0.0f}, timeMove);
    }
}

// The indicator turns green only when there are objects to switch on, while the collider goes off
// either way.
void Items::SetActiveObj() {
    if (!setActiveCondition.empty()) {
        SetActiveAll(setActiveCondition, true);
        IndicatorGreen();
    }
    if (boxCollider) boxCollider->SetEnabled(false);
}

}  // namespace game
