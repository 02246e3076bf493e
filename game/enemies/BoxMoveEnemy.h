#pragma once
// A zone that wakes a monster when the player enters, and sends a monster
// that walks into it to its first waypoint.
#include "game/common/Engine.h"

namespace game {

class EnemyController;

class BoxMoveEnemy : public Component {
public:
    Ref<EnemyController> wobwob;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
