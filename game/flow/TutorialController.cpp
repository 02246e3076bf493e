/*
 * Keeps at most one step's marker moving along a list, with vtTutorial as the index of the current
 * one. Every switch goes through bounds-checked helpers, so an index past the list or an unset
 * entry does nothing.
 */
#include "game/flow/TutorialController.h"

#include "game/flow/ObjectLists.h"

namespace game {

void TutorialController::Awake() { ins = this; }

void TutorialController::OnDestroy() {
    // A newer instance may have taken over ins in its Awake, and must not be cleared by the old
    // one going away.
    if (ins == this) ins = nullptr;
}

void TutorialController::SetGuide(int index, bool on) {
    if (const auto* guide = EntryAt(footBloodPre, index)) SetActiveIfSet(*guide, on);
}

// From index 0 this hides marker 0 and shows marker 1. Past the last entry the index still grows,
// but nothing more is shown.
void TutorialController::SetTutorials() {
    SetGuide(vtTutorial, false);
    ++vtTutorial;
    SetGuide(vtTutorial, true);
}

void TutorialController::SetTutorialsEgg() { SetGuide(vtTutorial, false); }

void TutorialController::HideTutorials() { SetGuide(vtTutorial, false); }

// Clears the whole list, whatever the step, and shows the entry at index 3. vtTutorial stays as it
// was.
void TutorialController::SetTutorialsAds() {
    SetActiveAll(footBloodPre, false);
    SetGuide(3, true);
}

void RegisterTutorialController(eng::Registry& r) {
    r.Component<TutorialController>("TutorialController")
        .Field("footBloodPre", &TutorialController::footBloodPre)
        .Field("vtTutorial", &TutorialController::vtTutorial)
        .Method("SetTutorials", &TutorialController::SetTutorials)
        .Method("SetTutorialsEgg", &TutorialController::SetTutorialsEgg)
        .Method("HideTutorials", &TutorialController::HideTutorials)
        .Method("SetTutorialsAds", &TutorialController::SetTutorialsAds);
}

}  // namespace game
