/*
 * Plays the attack sound by name through the shared helper and the footstep through the
 * component's own source, leaving the step silent when no source is set.
 */
#include "game/enemies/SetKangaroo.h"

#include "engine/audio/AudioSource.h"
#include "game/enemies/KangarooSupport.h"

namespace game {

void SetKangaroo::AudioAttackKangaroo() { kangaroo::PlaySound("KangarooAttack"); }

void SetKangaroo::AudioStepKangaroo() {
    if (audioKangaroo) audioKangaroo->Play();
}

void RegisterSetKangaroo(Registry& r) {
    r.Component<SetKangaroo>("SetKangaroo")
        .Field("audioKangaroo", &SetKangaroo::audioKangaroo)
        .Method("AudioAttackKangaroo", &SetKangaroo::AudioAttackKangaroo)
        .Method("AudioStepKangaroo", &SetKangaroo::AudioStepKangaroo);
}

}  // namespace game
