#include "game/audio/AudioRegistration.h"

namespace game {

// Defined beside each component, in the source that implements it.
void RegisterAudioManager(eng::Registry& r);
void RegisterBoxAudio(eng::Registry& r);

void RegisterAudioTypes(eng::Registry& r) {
    RegisterAudioManager(r);
    RegisterBoxAudio(r);
}

}  // namespace game
