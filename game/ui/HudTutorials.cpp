/*
 * Shows and hides the HUD's teaching panels. The suggestion popup is the only timed one: its
 * button is locked for a second, then HideShowSuggest may close it.
 */
#include "game/ui/HudTutorials.h"

#include "engine/ui/Button.h"
#include "game/flow/ObjectLists.h"

namespace game {

namespace {

Button* ButtonOf(const Ref<GameObject>& go) { return go ? go->GetComponent<Button>() : nullptr; }

}  // namespace

void HudTutorials::ShowMission(int stage) {
    // Everything is hidden first, so a stage without an entry shows no mission at all.
    SetActiveAll(txtMis, false);
    if (const auto* t = EntryAt(txtMis, stage)) SetActiveIfSet(*t, true);
    SetActiveAll(imgMis, false);
    if (const auto* i = EntryAt(imgMis, stage)) SetActiveIfSet(*i, true);
}

void HudTutorials::ShowSuggest() { host_.StartCoroutine(IeShowSuggest()); }

Sequence HudTutorials::IeShowSuggest() {
    clickTutorial = false;
    SetActiveIfSet(popupTutorials, true);
    // A tap counts only once the popup has been up for a second.
    if (Button* b = ButtonOf(popupTutorials)) b->SetEnabled(false);
    co_await WaitSeconds{1.0f};
    // The button is looked up again, as the popup may have gone during the wait.
    if (Button* b = ButtonOf(popupTutorials)) b->SetEnabled(true);
}

void HudTutorials::HideShowSuggest() {
    // Later calls do nothing until ShowSuggest clears the flag.
    if (clickTutorial) return;
    SetActiveIfSet(popupTutorials, false);
    clickTutorial = true;
}

bool HudTutorials::SuggestionTakesTap() const {
    const Button* b = ButtonOf(popupTutorials);
    return b && b->enabled();
}

void HudTutorials::HidTutorialTrain() { SetActiveIfSet(tutorialTrain, false); }

void HudTutorials::HideConditionsMap3() { SetActiveIfSet(conditionsMap3, false); }

}  // namespace game
