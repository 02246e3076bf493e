#pragma once
// The second stage kangaroo's catch zone: a player it touches is caught once
// (and the stage's ending can no longer fire); when the zone goes off it hides
// the kangaroo's root, which the map's reset shows again.
#include "game/common/Engine.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game {

class BoxCollierPlayerKangarooMap2 : public Component {
public:
    Ref<GameObject> cam;  // the kill camera, with a CameraShake
    Ref<Animator> anim;
    Ref<GameObject> parentKangaroo;
    Ref<GameObject> boxEndGameMap2;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    Sequence IeCatchPlayer();
};

void RegisterBoxCollierPlayerKangarooMap2(Registry& r);

}  // namespace game
