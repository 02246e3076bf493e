/*
 * Registers the PreLogFirebase component with the engine's registry under that name.
 */
#include "game/services/PreLogFirebase.h"

namespace game {

void RegisterPreLogFirebase(eng::Registry& r) { r.Component<PreLogFirebase>("PreLogFirebase"); }

}  // namespace game
