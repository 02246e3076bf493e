/*
 * Registers ShowPaper on top of Items, adding no fields or methods.
 */
#include "game/items/ShowPaper.h"

namespace game {

void RegisterShowPaper(Registry& r) { r.Component<ShowPaper>("ShowPaper").Base<Items>(); }

}  // namespace game
