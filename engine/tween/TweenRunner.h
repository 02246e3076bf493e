#pragma once
// Owns and advances a set of tweens. The world's tween system holds one and
// steps it once per frame; tests and benchmarks can drive one directly.
//
// Rules: a tween reads its start value on its first update after the delay; a
// tween added during an update (a completion starting the next step of a chain)
// first moves on the next update; a tween whose target has been destroyed is
// dropped without writing or completing; a zero-length tween completes on its
// first update, never inside the call that made it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {

class Object;

class TweenRunner {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner();

    Tween Add(std::shared_ptr<TweenState> state);

    // Scaled tweens advance by scaledDt, real-time ones by unscaledDt.
    void Update(float scaledDt, float unscaledDt);

    // Every live tween of `target`. Kill returns how many it stopped.
    int Kill(const Object* target, bool complete = false);
    // Puts back the start values (oldest tween last, so the value from before the
    // first of them wins) and stops them.
    int Rewind(const Object* target);
    void KillAll();

    // Live tweens (including ones added during the current update).
    size_t size() const;
    bool HasTweens(const Object* target) const;

    // Used by tweens that name no easing.
    Ease defaultEase = kProjectDefaultEase;
    // Seeds for shakes, so a replayed run shakes the same way.
    uint32_t NextSeed() { return seed_ = seed_ * 1664525u + 1013904223u; }
    void SetSeed(uint32_t seed) { seed_ = seed; }

    // Runner-level operations behind the handle's calls.
    static void Complete(TweenState& s);
    static void RewindOne(TweenState& s);

private:
    void Step(TweenState& s, float dt);
    template <class F>
    void ForTarget(const Object* target, F&& fn);

    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<std::shared_ptr<TweenState>> added_;  // made during Update
    bool updating_ = false;
    uint32_t seed_ = 12345u;
};

}  // namespace eng
