/*
 * Checks the path from a scripted source through InputSystem to a component that reads Input in
 * its Update, and the frame and time stamped on the trace. World::Step makes a frame's events
 * visible before Update runs in that frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

namespace eng {
namespace {

// Reads input the way game code does, from its own per-frame step.
class KeyWatcher : public Component {
public:
    std::vector<int64_t> downFrames;
    float axis = 0;
    void Update() override {
        if (Input::GetKeyDown("K")) downFrames.push_back(Time::frameCount());
        axis = Input::GetAxis("Vertical");
    }
};

TEST(InputSystemTest, SourcesFeedTheFrameBeforeComponentsRunAndStampTheTrace) {
    World world;
    ScriptedInput script;
    script.PressKey(3, "k");
    script.HoldKey(5, "W", 0.5f);
    world.System<InputSystem>().AddSource(&script);
    auto* watcher = world.CreateGameObject("Watcher")->AddComponent<KeyWatcher>();
    Trace::Clear();
    Trace::Enable(nullptr, false);
    // Frames count from 1, so six steps end on frame 6 at 6 / 60 = 0.10 s.
    for (int i = 0; i < 6; ++i) world.Step(1.0f / 60.0f);
    Trace::Emit(TraceKind::Screen, "probe");
    Trace::Disable();
    // script is destroyed before world, so its pointer must be taken out of the system first.
    world.System<InputSystem>().RemoveSource(&script);

    EXPECT_EQ(watcher->downFrames, std::vector<int64_t>{3});
    EXPECT_NEAR(watcher->axis, 0.1f, 1e-4f);  // two frames of ramp at 3 units per second
    EXPECT_EQ(Trace::Lines(), std::vector<std::string>{"frame 6 t=0.10 screen: probe"});
}

}  // namespace
}  // namespace eng
