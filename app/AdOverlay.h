#pragma once
// The plain full-screen panel that stands for an ad (or the consent form) in
// the window: a title, a countdown, and the button that closes or accepts.
#include <vector>

#include "engine/platform/WindowEvent.h"

namespace eng {
class SceneRenderer;
class Services;
}  // namespace eng

namespace app {

class AdOverlay {
public:
    // True while something covers the screen: the game then gets no pointer input.
    bool Active(const eng::Services* services) const;
    void Draw(eng::SceneRenderer& r, const eng::Services& services, int width, int height) const;
    // Presses on the panel's buttons; returns true when the panel took the events.
    bool HandleEvents(const std::vector<eng::WindowEvent>& events, eng::Services& services, int width,
                      int height) const;
};

}  // namespace app
