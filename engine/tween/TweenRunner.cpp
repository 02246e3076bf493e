/*
 * Moves each tween from its delay through its start value to its eased end, then runs its
 * completion. Killing a tween just sets a flag; the state stays in its list until the sweep at the
 * end of Update, so the other methods must skip flagged entries. Tweens added during an update
 * wait in added_ and join tweens_ after the sweep, which keeps tweens_ ordered from oldest to
 * newest.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/tween/TweenState.h"

namespace eng {
namespace {

// The flags are set before the callback, so whatever it does to this tween is not overwritten. An
// autoKill tween already counts as killed by then, and a Kill on its target from the callback
// passes over it.
void Finish(TweenState& s) {
    s.complete = true;
    s.playing = false;
    if (s.autoKill) s.killed = true;
    // Copied: the completion may kill or rewind this very tween.
    if (auto done = s.onComplete) done();
}

// The life check matters beside the pointer: a new object may sit at the address of a destroyed
// one. A null target matches nothing.
bool Matches(const TweenState& s, const Object* target) {
    return !s.killed && s.target == target && target && s.targetAlive();
}

}  // namespace

// A state shared elsewhere can outlive the runner. With a null runner, Complete falls back to
// kProjectDefaultEase.
TweenRunner::~TweenRunner() {
    for (auto& s : tweens_) s->runner = nullptr;
    for (auto& s : added_) s->runner = nullptr;
}

// During Update, appending to tweens_ would let the loop reach the new tween in the same frame,
// hence added_.
Tween TweenRunner::Add(std::shared_ptr<TweenState> state) {
    state->runner = this;
    if (!state->delaySet) {
        state->delayLeft = state->delay;
        state->delaySet = true;
    }
    (updating_ ? added_ : tweens_).push_back(state);
    return Tween(std::move(state));
}

void TweenRunner::Update(float scaledDt, float unscaledDt) {
    updating_ = true;
    // Index loop: completions may add tweens (to added_) but never reshape tweens_.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenState& s = *tweens_[i];
        if (s.killed) continue;
        if (!s.targetAlive()) {
            s.killed = true;  // silently: its completion belongs to a dead object
            continue;
        }
        if (!s.playing) continue;
        Step(s, s.realTime ? unscaledDt : scaledDt);
    }
    updating_ = false;
    auto dead = [](const std::shared_ptr<TweenState>& s) {
        if (!s->killed) return false;
        s->runner = nullptr;
        return true;
    };
    // Erasing waits until the loop is over because it shifts the indexes; remove_if keeps the
    // survivors in order.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), dead), tweens_.end());
    for (auto& s : added_)
        if (!s->killed) tweens_.push_back(std::move(s));
    added_.clear();
}

void TweenRunner::Step(TweenState& s, float dt) {
    if (dt < 0.0f) dt = 0.0f;
    // With 0.01 s of delay left and a step of 0.03 s, delayLeft falls to -0.02 and the tween
    // advances by 0.02 s.
    if (s.delayLeft > 0.0f) {
        s.delayLeft -= dt;
        if (s.delayLeft > 0.0f) return;
        dt = -s.delayLeft;  // the part of this frame after the delay ran out
        s.delayLeft = 0.0f;
    }
    if (!s.begun) {
        s.Begin();
        s.begun = true;
    }
    s.elapsed += dt;
    const LoopPosition p = MapLoopTime(s.elapsed, s.duration, s.loops, s.loopType);
    s.Apply(Evaluate(s.ease, p.t, defaultEase), p.completedLoops);
    // Comes after Apply, so the completion sees the end value already written.
    if (p.finished) Finish(s);
}

void TweenRunner::Complete(TweenState& s) {
    if (s.killed || s.complete) return;
    if (!s.targetAlive()) {
        s.killed = true;
        return;
    }
    // A tween still in its delay has no start value yet, and Apply needs one.
    if (!s.begun) {
        s.Begin();
        s.begun = true;
    }
    s.delayLeft = 0.0f;
    // Endless tweens stop at the end of their first loop.
    const int loops = s.loops < 0 ? 1 : std::max(1, s.loops);
    // A duration of 2 with 3 loops gives 6; endless or 0 loops give 2.
    s.elapsed = static_cast<double>(s.duration) * loops;
    const LoopPosition p = MapLoopTime(s.elapsed, s.duration, loops, s.loopType);
    const Ease fallback = s.runner ? s.runner->defaultEase : kProjectDefaultEase;
    s.Apply(Evaluate(s.ease, p.t, fallback), p.completedLoops);
    Finish(s);
}

void TweenRunner::RewindOne(TweenState& s) {
    if (s.killed) return;
    // Before Begin there is no start value to put back.
    if (s.begun && s.targetAlive()) s.Restore();
    s.begun = false;
    s.elapsed = 0.0;
    s.delayLeft = s.delay;
    s.complete = false;
    s.playing = false;
}

// If one tween started at 0 and a later one at 3, rewinding writes 3 and then 0. Entries in added_
// are the newest, so they go first.
template <class F>
void TweenRunner::ForTarget(const Object* target, F&& fn) {
    // Newest first: a rewind then leaves the oldest tween's start value in place.
    for (auto* list : {&added_, &tweens_})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (Matches(**it, target)) fn(**it);
}

int TweenRunner::Kill(const Object* target, bool complete) {
    int n = 0;
    ForTarget(target, [&](TweenState& s) {
        if (complete) Complete(s);
        s.killed = true;
        ++n;
    });
    return n;
}

int TweenRunner::Rewind(const Object* target) {
    int n = 0;
    ForTarget(target, [&](TweenState& s) {
        RewindOne(s);
        // A tween with autoKill off stays in the list, paused, and can be played again.
        if (s.autoKill) s.killed = true;
        ++n;
    });
    return n;
}

void TweenRunner::KillAll() {
    for (auto* list : {&added_, &tweens_})
        for (auto& s : *list) s->killed = true;
}

size_t TweenRunner::size() const {
    size_t n = 0;
    for (auto* list : {&added_, &tweens_})
        for (auto& s : *list)
            if (!s->killed && s->targetAlive()) ++n;
    return n;
}

// Paused tweens count, and so do finished ones that have autoKill off.
bool TweenRunner::HasTweens(const Object* target) const {
    for (auto* list : {&added_, &tweens_})
        for (auto& s : *list)
            if (Matches(*s, target)) return true;
    return false;
}

}  // namespace eng
