#pragma once
// Music and sound toggles, the look sensitivity and the 3D view's detail (its
// drawing scale), all kept in the progress keys.
#include "game/ui/UIControl.h"

namespace eng {
class Slider;
}  // namespace eng

namespace game {

class SettingsPopup : public UIControl {
public:
    Ref<Slider> sliderSensitivity;
    Ref<Slider> sliderRenderScale;  // the 3D view's detail: its drawing scale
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
