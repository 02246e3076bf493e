#pragma once
// The catch zone of a standing jester (the one at the station): a player who
// comes within reach is caught once per activation and the run is lost.
#include "game/common/Engine.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game {

class BoxColliderJester : public Component {
public:
    Ref<GameObject> cam;  // the kill camera, with a CameraShake
    Ref<Animator> anim;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    Sequence IeCatchPlayer();
    // Animation event of the strike.
    void AudioAttack1Jester();
};

void RegisterBoxColliderJester(Registry& r);

}  // namespace game
