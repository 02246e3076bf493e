#pragma once
// A seat that carries the player (the trolley's seat): the same ride as the
// platform zone, with the seat as the carrier.
#include "game/common/Engine.h"

namespace game {

class BoxAddParentPlayer : public Component {
public:
    Ref<Transform> parentChair;  // the carrier

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace game
