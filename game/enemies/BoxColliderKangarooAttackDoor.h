#pragma once
// Stands before a door on the kangaroo's route: when the kangaroo walks in, its
// next kick breaks this door.
#include "game/common/Engine.h"

namespace game {

class SetKangarooMap2;

class BoxColliderKangarooAttackDoor : public Component {
public:
    Ref<SetKangarooMap2> setKangarooMap2;
    Ref<GameObject> doorNotBreak;
    Ref<GameObject> doorBeak;

    void OnTriggerEnter(Collider& other) override;
};

void RegisterBoxColliderKangarooAttackDoor(Registry& r);

}  // namespace game
