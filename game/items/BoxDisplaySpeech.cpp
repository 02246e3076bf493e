/*
 * Registers the marker under its content name, with no fields.
 */
#include "game/items/BoxDisplaySpeech.h"

namespace game {

void RegisterBoxDisplaySpeech(Registry& r) { r.Component<BoxDisplaySpeech>("BoxDisplaySpeech"); }

}  // namespace game
