/*
 * Runs the inherited door and object moves when the player crosses the zone, then shuts the
 * trigger so that a later crossing does not repeat them. Other colliders are turned away first and
 * leave the trigger ready.
 */
#include "game/mechanisms/BoxCloseDoor.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/items/ItemSupport.h"
#include "game/storage/PreConsts.h"

namespace game {

void BoxCloseDoor::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    PlaySound("CollectItem");
    MoveDoor();
    MoveObj();
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
}

void BoxCloseDoor::MoveDoor() { Items::MoveDoor(); }
void BoxCloseDoor::MoveObj() { Items::MoveObj(); }

void RegisterBoxCloseDoor(Registry& r) {
    r.Component<BoxCloseDoor>("BoxCloseDoor").Base<Items>().Field("playMiniGame", &BoxCloseDoor::playMiniGame);
}

}  // namespace game
