#pragma once
// Confirms leaving the app.
#include "game/ui/UIControl.h"

namespace game {

class QuitGamePopup : public UIControl {
public:
    void QuitGame();
    void BackToHome();
};

}  // namespace game
