#pragma once
// A zone in the kangaroo hall: the wake zone (`checkActive`) switches the
// kangaroo on; the release zone moves the next revive one checkpoint on, puts
// the kangaroo at its release point and shows it through the window, after
// which the kangaroo may hunt and the kill zone is off.
#include "game/common/Engine.h"

namespace game {

class KangarooMovement;

class BoxActiveKangaroo : public Component {
public:
    Ref<Transform> posKangaroo;
    Ref<KangarooMovement> kangarooMovement;
    Ref<GameObject> activeBoxKangaroo;
    Ref<GameObject> cam;
    bool checkActive = false;

    void OnTriggerEnter(Collider& other) override;
    Sequence IeReleaseKangaroo();
};

void RegisterBoxActiveKangaroo(Registry& r);

}  // namespace game
