#pragma once
// The social SDK, used only to start it and report app activation.
#include <functional>

namespace eng {

class Social {
public:
    virtual ~Social() = default;
    virtual bool IsInitialized() const = 0;
    // onHide(gameShown) runs when the SDK covers the game (false) or uncovers
    // it (true). Both callbacks arrive on the main thread.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool gameShown)> onHide) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace eng
