/*
 * Registers the notice board as an item that adds no fields of its own.
 */
#include "game/items/TutorialTrain.h"

namespace game {

void RegisterTutorialTrain(Registry& r) { r.Component<TutorialTrain>("TutorialTrain").Base<Items>(); }

}  // namespace game
