#pragma once
// A pole of the thorn hall: deadly while it falls, a platform once landed.
// The first time the player stands on it the thorns turn to their red mode
// and the thorn field rises by this pole's amount; the pole that leads out
// also opens the road and sets the field's full rise going.
#include "game/common/Engine.h"

namespace eng {
class BoxCollider;
}  // namespace eng

namespace game {

class JumpingPoleControl;
class SharpThornControl;

class JumpingPole : public Component {
public:
    Ref<BoxCollider> m_boxCollider;
    bool canAttackPlayer = false;
    Ref<SharpThornControl> m_sharpThornControl;
    Ref<JumpingPoleControl> m_jumpingPoleControl;
    float m_distanceMoveThorn = 0.0f;
    bool checkMoveRoad = false;

    void Start() override;
    void OnEnable() override;
    void OnTriggerStay(Collider& other) override;

private:
    void Landed();
};

}  // namespace game
