#pragma once
// A carrier's zone (a moving platform): while the player stands in it the pawn
// rides as a child of the carrier, moving and turning with it; stepping out
// sets the pawn free and straight again.
#include "game/common/Engine.h"

namespace game {

class AddParentPlayer : public Component {
public:
    Ref<Transform> parentObj;  // the carrier

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// What both carrier zones do with the pawn.
void CarryPawn(Collider& other, Transform* carrier);
void ReleasePawn(Collider& other);

}  // namespace game
