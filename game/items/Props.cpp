/*
 * Registers four item kinds on Items without extra fields, and gives Phone an empty Start.
 */
#include "game/items/Props.h"

namespace game {

void Phone::Start() {}

void RegisterProps(Registry& r) {
    r.Component<Phone>("Phone").Base<Items>();
    r.Component<Pencils>("Pencils").Base<Items>();
    r.Component<ShowPaper>("ShowPaper").Base<Items>();
    r.Component<TutorialTrain>("TutorialTrain").Base<Items>();
}

}  // namespace game
