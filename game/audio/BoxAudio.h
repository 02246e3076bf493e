#pragma once
// A sound zone placed by the level designers; it recognises the player and
// does nothing more yet.
#include <vector>
#include "engine/core/EnumList.h"

#include "game/common/Engine.h"

namespace game {

#define GAME_NAME_SOUND_VALUES(X) X(NONE)
enum class NameSound : int { GAME_NAME_SOUND_VALUES(ENG_ENUM_VALUE) };

class BoxAudio : public Component {
public:
    NameSound nameSound = NameSound::NONE;
    std::vector<Ref<GameObject>> objActiveTrue;
    std::vector<Ref<GameObject>> objActivefalse;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
