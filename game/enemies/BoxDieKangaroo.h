#pragma once
// The kangaroo's lane before its release: a player who walks in is caught.
#include "game/common/Engine.h"

namespace game {

class KangarooMovement;

class BoxDieKangaroo : public Component {
public:
    Ref<KangarooMovement> kangarooMovement;
    Ref<GameObject> cam;

    void OnTriggerEnter(Collider& other) override;
    // Kills without asking whether the kangaroo is free (editor-wired).
    void DiePlayer();
    Sequence IeDiePlayer();
};

void RegisterBoxDieKangaroo(Registry& r);

}  // namespace game
