#pragma once
// The desktop window's focus as a phone app's lifecycle: losing focus or being
// minimised sends the app to the background (the game pauses as the HUD's pause
// button does, the sound goes quiet, the SDKs hear of it); coming back brings it
// to the foreground, where the app-open ad and the mediation's resume happen.
// While it is alive, every pause and resume the services report reaches each
// component's OnApplicationPause.
#include <vector>

#include "engine/platform/WindowEvent.h"

namespace eng {

class World;
class Services;

class AppFocus {
public:
    AppFocus(World& world, Services* services);
    ~AppFocus();
    AppFocus(const AppFocus&) = delete;
    AppFocus& operator=(const AppFocus&) = delete;

    // Applies this frame's focus events (others are ignored).
    void Handle(const std::vector<WindowEvent>& events);
    void SetBackground(bool background);
    bool background() const { return background_; }

private:
    World& world_;
    Services* services_;
    int pauseSubscription_ = 0;
    bool background_ = false;
};

}  // namespace eng
