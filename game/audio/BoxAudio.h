#pragma once
// A sound zone placed by the level designers; it recognises the player and
// does nothing more yet.
#include <vector>

#include "game/common/Engine.h"

namespace game {

enum class NameSound : int { NONE = 0 };

class BoxAudio : public Component {
public:
    NameSound nameSound = NameSound::NONE;
    std::vector<Ref<GameObject>> objActiveTrue;
    std::vector<Ref<GameObject>> objActivefalse;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
