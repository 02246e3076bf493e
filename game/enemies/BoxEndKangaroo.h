#pragma once
// The end of the chase: the next revive moves one checkpoint on, the kangaroo is
// shut in its cage, shown there, and removed.
#include "game/common/Engine.h"

namespace game {

class KangarooMovement;

class BoxEndKangaroo : public Component {
public:
    Ref<KangarooMovement> kangarooMovement;
    Ref<GameObject> cam;
    Ref<Transform> posEndKangaroo;

    void OnTriggerEnter(Collider& other) override;
    // Ends the chase from outside the zone (editor-wired).
    void EndKangaroo();
    Sequence IeEndKangaroo();
};

void RegisterBoxEndKangaroo(Registry& r);

}  // namespace game
