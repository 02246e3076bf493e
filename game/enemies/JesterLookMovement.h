#pragma once
// The watching jester of the flower room: when a flower catches the player it
// leaps across the room, turns on the player and strikes.
#include "game/common/Engine.h"

namespace eng {
class Animator;
class BoxCollider;
}  // namespace eng

namespace game {

class BoxColliderJesterMap3;

class JesterLookMovement : public Component {
public:
    Ref<BoxColliderJesterMap3> boxColliderJester;  // finishes the kill
    Ref<Animator> anim;
    Ref<BoxCollider> boxJester;  // off while it leaps
    Ref<Transform> posJump;      // where the leap lands

    void JesterKillPlayer();

private:
    Sequence IeJesterKillPlayer();
    void FacePlayer();
    void Strike();
};

void RegisterJesterLookMovement(Registry& r);

}  // namespace game
