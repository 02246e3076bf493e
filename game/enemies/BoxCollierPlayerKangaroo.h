#pragma once
// The catch zone the kangaroo carries: a player it touches is caught once;
// when the zone goes off (the map root switched off by the lose ending) it hides
// the kangaroo's root, which the map's reset shows again.
#include "game/common/Engine.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game {

class KangarooMovement;

class BoxCollierPlayerKangaroo : public Component {
public:
    Ref<KangarooMovement> kangarooMovement;
    Ref<GameObject> cam;  // the kill camera, with a CameraShake
    Ref<Animator> anim;
    Ref<GameObject> parentKangaroo;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    Sequence IeCatchPlayer();

private:
    void StopKangaroo();
};

void RegisterBoxCollierPlayerKangaroo(Registry& r);

}  // namespace game
