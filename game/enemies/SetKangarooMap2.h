#pragma once
// Receives the second stage kangaroo's animation events on its model: the kick
// that breaks the door it stands before, and the end of a fall.
#include "game/common/Engine.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class KangarooMap2Movement;

class SetKangarooMap2 : public Component {
public:
    Ref<Animator> anim;
    Ref<AudioSource> audioKangaroo;    // footstep
    Ref<GameObject> doorNotBreakKang;  // written by the door zone it walks into
    Ref<GameObject> doorBreakKang;
    Ref<KangarooMap2Movement> kangarooMap2;

    void AudioAttackKangaroo();
    void SetFalseAnimKickTheDoor();
    void SetFalseAnimFall();
    void AudioStepKangaroo();
    void KickTheDoorKangaroo();
};

void RegisterSetKangarooMap2(Registry& r);

}  // namespace game
