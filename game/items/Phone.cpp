/*
 * Registers Phone on Items; its empty Start replaces the inherited start-up work.
 */
#include "game/items/Phone.h"

namespace game {

void Phone::Start() {}

void RegisterPhone(Registry& r) { r.Component<Phone>("Phone").Base<Items>(); }

}  // namespace game
