/*
 * Hands the door over to its animator when an enemy enters the zone of a MOVE door, then shuts the
 * trigger.
 */
#include "game/mechanisms/BoxRotAndMoveDoor.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/storage/PreConsts.h"

namespace game {

void BoxRotAndMoveDoor::OnTriggerEnter(Collider& other) {
    // A contact that fails this test leaves the collider on, so the player passing through does
    // not use up the door's one opening.
    if (typeBox != TypeBox::MOVE || !other.gameObject()->CompareTag(PreConsts::TAG_ENEMY)) return;
    if (animatorDoor) animatorDoor->SetEnabled(true);
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
}

void BoxRotAndMoveDoor::MoveDoor() { Items::MoveDoor(); }
void BoxRotAndMoveDoor::MoveObj() { Items::MoveObj(); }

void RegisterBoxRotAndMoveDoor(Registry& r) {
    r.Enum<TypeBox>("TypeBox", ENG_ENUM_NAMES(TypeBox, GAME_TYPE_BOX_VALUES));
    r.Component<BoxRotAndMoveDoor>("BoxRotAndMoveDoor").Base<Items>().Field("typeBox", &BoxRotAndMoveDoor::typeBox);
}

}  // namespace game
