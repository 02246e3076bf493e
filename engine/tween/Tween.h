#pragma once
// A handle to one running tween. Setters chain and return the handle:
//
//   eng::DOLocalMove(t, {0, 2, 0}, 1.5f).SetEase(eng::Ease::Linear).OnComplete([this] { Open(); });
//
// Settings made in the frame a tween is created apply from its first update. A
// handle whose tween has finished or been killed is inert: every call does nothing.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopTiming.h"

namespace eng {

struct TweenState;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : s_(std::move(state)) {}

    // Waits this long (in the tween's own clock) before reading its start value.
    Tween& SetDelay(float seconds);
    // loops < 0 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    // true: runs on real time, so it moves while the time scale is 0.
    Tween& SetUpdate(bool realTime);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // false keeps a finished tween (paused at its end) so it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnComplete(std::function<void()> fn);

    // Stops the tween; with complete, first jumps to the end and runs the completion.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Puts the start value back and waits, paused, at the beginning (delay included).
    void Rewind();
    // Rewinds and plays again.
    void Restart();

    bool IsActive() const;  // not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    // Playing time after the delay, loops included.
    double Elapsed() const;
    explicit operator bool() const { return IsActive(); }

    const std::shared_ptr<TweenState>& state() const { return s_; }

private:
    std::shared_ptr<TweenState> s_;
};

}  // namespace eng
