/*
 * Opens the egg by running the inherited door sequence, unchanged.
 */
#include "game/items/Egg.h"

namespace game {

void Egg::MoveDoor() { StartCoroutine(IeMoveDoor()); }

void RegisterEgg(Registry& r) { r.Component<Egg>("Egg").Base<Items>().Field("handKey", &Egg::handKey); }

}  // namespace game
