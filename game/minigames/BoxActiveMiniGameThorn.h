#pragma once
// The doorway of the thorn hall: the player stepping in sets the thorns
// poking and the poles dropping, once per activation.
#include "game/common/Engine.h"

namespace eng {
class BoxCollider;
}  // namespace eng

namespace game {

class JumpingPoleControl;
class SharpThornControl;

class BoxActiveMiniGameThorn : public Component {
public:
    Ref<JumpingPoleControl> m_jumpingPoleControl;
    Ref<SharpThornControl> m_sharpThornControl;
    Ref<BoxCollider> m_boxCollider;

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
