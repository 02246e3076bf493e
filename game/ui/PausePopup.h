#pragma once
// Freezes the game once its opening tween has finished; resume or go home.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/ui/UIControl.h"

namespace eng {
class Button;
class Sprite;
}  // namespace eng

namespace game {

class PausePopup : public UIControl {
public:
    std::vector<std::shared_ptr<Sprite>> imgButtonPause;  // 0 while open, 1 otherwise
    Ref<Button> pauseButton;

    void OnEnable() override;
    void OnDisable() override;

    void Hide();
    void BackToHome();
    void SetPopup();

private:
    void SetPauseButton(bool clickable, size_t spriteIndex);

    // The opening tween freezes the game when it completes; a popup closed
    // before that must not freeze it afterwards.
    Tween opening_;
};

}  // namespace game
