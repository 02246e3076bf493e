#pragma once
// A one-shot zone that moves the map's monster on to its next waypoint group.
#include "game/common/Engine.h"

namespace game {

class ChangeTargetEnemy : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
