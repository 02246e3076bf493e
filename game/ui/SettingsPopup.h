#pragma once
// Music and sound toggles and the look sensitivity, all kept in the progress
// keys.
#include "game/ui/UIControl.h"

namespace eng {
class Slider;
}  // namespace eng

namespace game {

class SettingsPopup : public UIControl {
public:
    Ref<Slider> sliderSensitivity;
    Ref<GameObject> objMusic;
    Ref<GameObject> objSound;
    bool checkOnMusic = false;  // true while music is muted
    bool checkOnSound = false;  // true while sound effects are muted

    void OnEnable() override;
    void Update() override;

    void SettingsMusic();
    void SettingsSound();
    void HideSettings();
};

}  // namespace game
