/*
 * Hands its pair of door objects to the shared SetKangarooMap2 when a monster enters. Each entry
 * overwrites the pair stored before, so with several zones on a route the one entered last decides
 * which door is meant.
 */
#include "game/enemies/BoxColliderKangarooAttackDoor.h"

#include "game/enemies/KangarooSupport.h"
#include "game/enemies/SetKangarooMap2.h"

namespace game {

void BoxColliderKangarooAttackDoor::OnTriggerEnter(Collider& other) {
    if (!setKangarooMap2 || !kangaroo::IsMonster(other)) return;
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
