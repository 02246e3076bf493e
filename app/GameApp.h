#pragma once
// The game as a whole, independent of how it is shown: content, data folder,
// the world and its first scene. The desktop and headless runners drive it one
// frame at a time; tests and benchmarks use it the same way.
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/World.h"

namespace eng {
class Services;
}  // namespace eng

namespace app {

class GameApp {
public:
    explicit GameApp(Options options);
    ~GameApp();

    // Prepares the data folder and loads the start-up scene; false with a message on failure.
    bool Boot(std::string& error);
    void Frame(float dt);
    bool wantsToQuit() const;

    eng::World& world() { return *world_; }
    const Options& options() const { return options_; }
    // The SDKs of this run (null before Boot).
    eng::Services* services() { return services_.get(); }

private:
    Options options_;
    // Declared before the world so the world's components go first at exit.
    std::unique_ptr<eng::Services> services_;
    std::unique_ptr<eng::World> world_;
    bool continuePending_ = false;  // --stage: Continue is pressed once the home screen is up
    int homeFrames_ = 0;            // --stage: frames the home screen has been up before that
};

}  // namespace app
