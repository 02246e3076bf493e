/*
 * Turns events from the kangaroo's animations into changes in the scene. The kick plays the
 * breaking sound and swaps the whole door for the broken one, the end of a kick clears its
 * animator flag, and the end of a fall hands the body back to navigation. References may be unset,
 * and each one is tested where it is used.
 */
#include "game/enemies/SetKangarooMap2.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/KangarooMap2Movement.h"
#include "game/enemies/KangarooSupport.h"

namespace game {

void SetKangarooMap2::AudioAttackKangaroo() { kangaroo::PlaySound("KangarooAttack"); }

void SetKangarooMap2::SetFalseAnimKickTheDoor() {
    if (anim) anim->SetBool("KickTheDoor", false);
}

// Each door object is tested by itself, so with only one of them set the sound still plays and
// that one still changes.
void SetKangarooMap2::KickTheDoorKangaroo() {
    kangaroo::PlaySound("KangarooBreakDoor");
    if (doorBreakKang) doorBreakKang->SetActive(true);
    if (doorNotBreakKang) doorNotBreakKang->SetActive(false);
}

void SetKangarooMap2::SetFalseAnimFall() {
    // Back on its feet: the per-frame destination takes the hunt up again.
    if (kangarooMap2 && kangarooMap2->aIKangaroo) kangarooMap2->aIKangaroo->SetEnabled(true);
    if (anim) {
        // Both flags change in the same call, so the animator has Run to go to as soon as Fall is
        // dropped.
        anim->SetBool("Fall", false);
        anim->SetBool("Run", true);
    }
}

void SetKangarooMap2::AudioStepKangaroo() {
    if (audioKangaroo) audioKangaroo->Play();
}

void RegisterSetKangarooMap2(Registry& r) {
    r.Component<SetKangarooMap2>("SetKangarooMap2")
        .Field("anim", &SetKangarooMap2::anim)
        .Field("audioKangaroo", &SetKangarooMap2::audioKangaroo)
        .Field("doorNotBreakKang", &SetKangarooMap2::doorNotBreakKang)
        .Field("doorBreakKang", &SetKangarooMap2::doorBreakKang)
        .Field("kangarooMap2", &SetKangarooMap2::kangarooMap2)
        .Method("AudioAttackKangaroo", &SetKangarooMap2::AudioAttackKangaroo)
        .Method("SetFalseAnimKickTheDoor", &SetKangarooMap2::SetFalseAnimKickTheDoor)
        .Method("SetFalseAnimFall", &SetKangarooMap2::SetFalseAnimFall)
        .Method("AudioStepKangaroo", &SetKangarooMap2::AudioStepKangaroo)
        .Method("KickTheDoorKangaroo", &SetKangarooMap2::KickTheDoorKangaroo);
}

}  // namespace game
