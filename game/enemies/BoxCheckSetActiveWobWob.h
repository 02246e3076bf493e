#pragma once
// The zone at the lift hall's door: the monster's animator stays off (the
// monster stands frozen in its den) until the player walks in.
#include "game/common/Engine.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game {

class BoxCheckSetActiveWobWob : public Component {
public:
    Ref<eng::Animator> animator;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
