#include "game/audio/BoxAudio.h"

#include "engine/physics/Collider.h"
#include "game/storage/PreConsts.h"

namespace game {

void BoxAudio::OnTriggerEnter(Collider& other) {
    // The zone only recognises the player so far; its sound is not wired yet.
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
}

static void RegisterNameSound(eng::Registry& r) {
    r.Enum<NameSound>("NameSound", ENG_ENUM_NAMES(NameSound, GAME_NAME_SOUND_VALUES));
}

void RegisterBoxAudio(eng::Registry& r) {
    RegisterNameSound(r);
    r.Component<BoxAudio>("BoxAudio")
        .Field("nameSound", &BoxAudio::nameSound)
        .Field("objActiveTrue", &BoxAudio::objActiveTrue)
        .Field("objActivefalse", &BoxAudio::objActivefalse);
}

}  // namespace game
