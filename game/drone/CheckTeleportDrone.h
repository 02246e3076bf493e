#pragma once
// A recall-point zone the walking player passes: it moves the drone's recall
// point of the stage on to `id` and hands over to the next zone of the chain.
#include "game/common/Engine.h"

namespace game {

class CheckTeleportDrone : public Component {
public:
    Ref<GameObject> locationNext;  // the next zone to enable
    int id = 0;                    // the recall index this zone selects

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
