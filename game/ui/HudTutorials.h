#pragma once
// The HUD's teaching pieces: the suggestion popup shown when play starts, the
// use and train tutorials, the map-3 conditions panel and the mission line and
// picture of each stage.
#include <vector>

#include "game/common/Engine.h"

namespace game {

class HudTutorials {
public:
    explicit HudTutorials(Component& host) : host_(host) {}

    Ref<GameObject> tutorialTrain;
    Ref<GameObject> conditionsMap3;
    Ref<GameObject> popupTutorials;  // the suggestion popup, with a button component
    Ref<GameObject> popupTutorialUse;
    std::vector<Ref<GameObject>> txtMis;
    std::vector<Ref<GameObject>> imgMis;
    bool tutorialsPaper = false;
    bool clickTutorial = false;

    void ShowMission(int stage);
    void ShowSuggest();
    void HideShowSuggest();
    // Whether a tap now dismisses the suggestion (it has been up for a second).
    bool SuggestionTakesTap() const;
    void HidTutorialTrain();
    void HideConditionsMap3();

private:
    Sequence IeShowSuggest();

    Component& host_;
};

}  // namespace game
