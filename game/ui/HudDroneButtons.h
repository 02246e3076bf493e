#pragma once
// The drone switch and recall buttons and the drone hint panel.
#include "game/common/Engine.h"

namespace game {

class HudSpeech;

class HudDroneButtons {
public:
    explicit HudDroneButtons(HudSpeech& speech) : speech_(speech) {}

    Ref<GameObject> btnChangeCamDrone;
    Ref<GameObject> btnTeleportDrone;
    Ref<GameObject> panelDrone;

    void ChangeDrone();
    void ChangeLocationDron();
    void SetActiveButtonDrone();
    void Show(bool on);
    void EnableButtons();

private:
    void HideHint();

    HudSpeech& speech_;  // the first switch to the drone explains it
};

}  // namespace game
