#include "engine/audio/AudioRegistration.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterAudioSource(Registry& r);

void RegisterAudioTypes(Registry& r) { RegisterAudioSource(r); }

}  // namespace eng
