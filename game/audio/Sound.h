#pragma once
// One named sound of the audio manager's tables, as the level designers set it.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

struct Sound {
    std::string name;
    int number = 0;  // its position in its table, written at start
    std::shared_ptr<eng::AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;  // not read
    bool loop = false;
    bool playAwake = false;  // not read
};

}  // namespace game
