#pragma once
// The input of one frame, read by game code the way it reads any engine input:
// keys by name (went down / held / went up this frame), the keyboard axes
// "Horizontal" and "Vertical", touches with phases, and "the primary pointer
// went down this frame".
//
// Events are pushed at any time and become visible at the next BeginFrame.
// A press and a release of the same key or pointer that arrive within one
// frame are spread over two frames, so a quick click is never lost: the
// down is seen this frame, the up the next.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The usual keyboard-axis ramp: the value moves towards the pressed direction
// at `sensitivity` units per second, back to 0 at `gravity` units per second,
// and with `snap` jumps to 0 first when the opposite direction is pressed.
struct AxisRamp {
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    bool snap = true;
};

class InputState {
public:
    InputState();

    void Push(const InputEvent& event);
    void Push(const std::vector<InputEvent>& events);
    // Starts a frame: the previous frame's edges clear, queued events apply,
    // the axes ramp by `unscaledDt` (input runs on real time, also when the
    // game is paused).
    void BeginFrame(float unscaledDt);
    // Forgets everything (held keys, touches, queued events, axes).
    void Reset();

    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;

    // "Horizontal" or "Vertical"; any other name reads 0.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    void SetAxisRamp(AxisRamp ramp) { ramp_ = ramp; }

    // Touches of this frame in the order they began; a touch that ended is
    // listed once more with phase Ended, then dropped.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* FindTouch(int fingerId) const;

    // Any pointer (a touch or the mouse button) went down this frame.
    bool PrimaryPointerDown() const { return primaryDown_; }
    // Last known position of pointer 0 (the mouse), pressed or not.
    Vector2 mousePosition() const { return mousePosition_; }

private:
    struct Axis {
        std::vector<std::string> positive, negative;
        float value = 0;
        float raw = 0;
    };

    void ClearEdges();
    // False when the event must wait for the next frame.
    bool ApplyKey(const InputEvent& event);
    bool ApplyPointer(const InputEvent& event);
    void RampAxis(Axis& axis, float dt) const;
    Touch* FindTouchMutable(int fingerId);
    const Axis* FindAxis(std::string_view name) const;

    std::vector<InputEvent> queue_;
    std::unordered_set<std::string> held_, down_, up_;
    std::vector<Touch> touches_;
    Axis horizontal_, vertical_;
    AxisRamp ramp_;
    bool primaryDown_ = false;
    Vector2 mousePosition_;
};

}  // namespace eng
