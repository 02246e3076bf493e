#pragma once
// A timeline of input events for tests and the headless runner: "press Space
// at frame 10", "drag from here to there over 5 frames", "hold the stick up
// for 2 seconds". Frames are the runner's frame numbers.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"

namespace eng {

class ScriptedInput : public InputSource {
public:
    // `step` converts seconds to frames for the timed helpers.
    explicit ScriptedInput(float step = 1.0f / 60.0f) : step_(step) {}

    void At(int64_t frame, InputEvent event);

    // Down at `frame`, up `holdFrames` later (at least one frame later).
    void PressKey(int64_t frame, std::string key, int holdFrames = 1);
    void HoldKey(int64_t frame, std::string key, float seconds);
    void Tap(int64_t frame, Vector2 position, int pointerId = 1);
    // Down at `from` on `frame`, then evenly towards `to` over `frames`
    // frames, up one frame after arriving.
    void Drag(int64_t frame, Vector2 from, Vector2 to, int frames, int pointerId = 1);
    // A touch at `centre` pushed `range` pixels along `direction` (components
    // -1..1) on the next frame and held there for `seconds`.
    void HoldDirection(int64_t frame, Vector2 centre, float range, Vector2 direction, float seconds, int pointerId = 1);

    void Poll(int64_t frame, float dt, std::vector<InputEvent>& out) override;
    // No event scheduled after `frame`.
    bool doneAfter(int64_t frame) const;

private:
    int FramesFor(float seconds) const;

    float step_;
    std::multimap<int64_t, InputEvent> timeline_;
};

}  // namespace eng
