/*
 * Registers Pencils on top of Items, adding no fields or methods.
 */
#include "game/items/Pencils.h"

namespace game {

void RegisterPencils(Registry& r) { r.Component<Pencils>("Pencils").Base<Items>(); }

}  // namespace game
