/*
 * Turns taps, key presses, drags and stick holds into single down, move and up events, each filed
 * under its frame number in one multimap. Poll hands out the events of the frame it is given and
 * then drops them, so events must be added before their frame is polled, and frames must be polled
 * in ascending order.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

namespace eng {

void ScriptedInput::At(int64_t frame, InputEvent event) { timeline_.emplace(frame, std::move(event)); }

int ScriptedInput::FramesFor(float seconds) const {
    // Rounds up to whole frames. The 1e-4 absorbs float error, so 2 seconds at a step of 1/60
    // gives 120 frames even if the quotient lands just above 120.
    return std::max(1, static_cast<int>(std::ceil(seconds / step_ - 1e-4f)));
}

void ScriptedInput::PressKey(int64_t frame, std::string key, int holdFrames) {
    At(frame, InputEvent::KeyDown(key));
    At(frame + std::max(1, holdFrames), InputEvent::KeyUp(std::move(key)));
}

void ScriptedInput::HoldKey(int64_t frame, std::string key, float seconds) {
    PressKey(frame, std::move(key), FramesFor(seconds));
}

void ScriptedInput::Tap(int64_t frame, Vector2 position, int pointerId) {
    At(frame, InputEvent::PointerDown(pointerId, position));
    At(frame + 1, InputEvent::PointerUp(pointerId, position));
}

void ScriptedInput::Drag(int64_t frame, Vector2 from, Vector2 to, int frames, int pointerId) {
    frames = std::max(1, frames);
    At(frame, InputEvent::PointerDown(pointerId, from));
    // Starting at 1 makes the last move land exactly on `to`: 5 frames from frame 10 give moves on
    // 11 to 15, at 0.2 to 1.0 of the way, and the release on 16.
    for (int i = 1; i <= frames; ++i)
        At(frame + i, InputEvent::PointerMove(pointerId, Vector2::Lerp(from, to, float(i) / float(frames))));
    At(frame + frames + 1, InputEvent::PointerUp(pointerId, to));
}

void ScriptedInput::HoldDirection(int64_t frame, Vector2 centre, float range, Vector2 direction, float seconds,
                                  int pointerId) {
    Vector2 pushed = centre + Vector2::ClampMagnitude(direction, 1.0f) * range;
    At(frame, InputEvent::PointerDown(pointerId, centre));
    At(frame + 1, InputEvent::PointerMove(pointerId, pushed));
    // The hold is counted from the push, not from the touch.
    At(frame + 1 + FramesFor(seconds), InputEvent::PointerUp(pointerId, pushed));
}

void ScriptedInput::Poll(int64_t frame, float, std::vector<InputEvent>& out) {
    auto [first, last] = timeline_.equal_range(frame);
    for (auto it = first; it != last; ++it) out.push_back(it->second);
    // Erasing from the beginning also discards events of frames that were skipped; they are not
    // delivered late.
    timeline_.erase(timeline_.begin(), last);
}

bool ScriptedInput::doneAfter(int64_t frame) const { return timeline_.empty() || timeline_.rbegin()->first <= frame; }

}  // namespace eng
