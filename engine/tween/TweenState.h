#pragma once
// The shared part of every tween (timing, settings, target, completion) and the
// hooks each kind of tween fills in. Internal to the tween module and the
// helpers that create tweens.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Interpolate.h"
#include "engine/tween/LoopTiming.h"

namespace eng {

class TweenRunner;

struct TweenState {
    virtual ~TweenState() = default;

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    bool realTime = false;
    bool relative = false;
    bool autoKill = true;
    std::function<void()> onComplete;

    // The object whose property moves; the tween dies with it. Without a life
    // token the tween belongs to nothing and only ends by itself or by Kill.
    const Object* target = nullptr;
    std::shared_ptr<LifeToken> life;

    // Progress.
    float delayLeft = 0.0f;
    double elapsed = 0.0;
    bool delaySet = false;  // delayLeft already armed from `delay`
    bool begun = false;     // start value read
    bool playing = true;
    bool complete = false;
    bool killed = false;
    TweenRunner* runner = nullptr;

    bool targetAlive() const { return !life || life->alive; }
    void SetTarget(const Object* o) {
        target = o;
        life = o ? o->life() : nullptr;
    }

    // Reads the start value (and, when relative, turns the end into an absolute one).
    virtual void Begin() = 0;
    // Writes the value at eased progress `eased` of loop number `loop`.
    virtual void Apply(float eased, int loop) = 0;
    // Writes the start value back.
    virtual void Restore() = 0;
};

// A tween of a plain value through a getter and a setter.
template <class T>
struct ValueTween : TweenState {
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end{};
    T to{};  // absolute end, fixed at Begin

    void Begin() override {
        start = get();
        to = relative ? AddValues(start, end) : end;
    }
    void Apply(float eased, int) override { set(Interpolate(start, to, eased)); }
    void Restore() override { set(start); }
};

}  // namespace eng
