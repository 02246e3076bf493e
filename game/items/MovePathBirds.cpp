/*
 * Registers MovePathBirds on top of Items, adding no fields or methods.
 */
#include "game/items/MovePathBirds.h"

namespace game {

void RegisterMovePathBirds(Registry& r) { r.Component<MovePathBirds>("MovePathBirds").Base<Items>(); }

}  // namespace game
