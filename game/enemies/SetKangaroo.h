#pragma once
// Receives the first stage kangaroo's animation events on its model.
#include "game/common/Engine.h"

namespace eng {
class AudioSource;
}  // namespace eng

namespace game {

class SetKangaroo : public Component {
public:
    Ref<AudioSource> audioKangaroo;  // footstep

    void AudioAttackKangaroo();
    void AudioStepKangaroo();
};

void RegisterSetKangaroo(Registry& r);

}  // namespace game
