#include "game/enemies/BoxColliderKangarooAttackDoor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/SetKangarooMap2.h"

namespace game {

namespace {

// The zone hears of the kangaroo once, through whichever of its colliders
// touched first (often the catch sphere it carries), so the tag is read on the
// body those colliders move with as well.
bool IsEnemy(Collider& other) {
    if (other.gameObject()->CompareTag("Enemy")) return true;
    Rigidbody* body = other.attachedRigidbody();
    return body && body->gameObject()->CompareTag("Enemy");
}

}  // namespace

void BoxColliderKangarooAttackDoor::OnTriggerEnter(Collider& other) {
    if (!setKangarooMap2 || !IsEnemy(other)) return;
    setKangarooMap2->doorNotBreakKang = doorNotBreak;
    setKangarooMap2->doorBreakKang = doorBeak;
}

void RegisterBoxColliderKangarooAttackDoor(Registry& r) {
    r.Component<BoxColliderKangarooAttackDoor>("BoxColliderKangarooAttackDoor")
        .Field("setKangarooMap2", &BoxColliderKangarooAttackDoor::setKangarooMap2)
        .Field("doorNotBreak", &BoxColliderKangarooAttackDoor::doorNotBreak)
        .Field("doorBeak", &BoxColliderKangarooAttackDoor::doorBeak);
}

}  // namespace game
