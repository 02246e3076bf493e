/*
 * Implements the tween handle as a thin wrapper around a shared state. Setters and controls check
 * first that the state is live, so calls on a default or killed handle have no effect. Completing
 * and rewinding are left to the runner's functions, while the other calls just read or store
 * fields.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"

namespace eng {
namespace {
bool Live(const std::shared_ptr<TweenState>& s) { return s && !s->killed; }
}  // namespace

Tween& Tween::SetDelay(float seconds) {
    if (Live(s_) && !s_->begun) {
        s_->delay = seconds > 0.0f ? seconds : 0.0f;
        // The countdown is reset too, so calling again before the start begins the wait anew.
        s_->delayLeft = s_->delay;
        s_->delaySet = true;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Live(s_)) {
        s_->loops = loops;
        s_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (Live(s_)) s_->ease = ease;
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (Live(s_)) s_->realTime = realTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Only before the start value is read: afterwards the end is already fixed.
    if (Live(s_) && !s_->begun) s_->relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (Live(s_)) s_->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (Live(s_)) s_->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!Live(s_)) return;
    // Completion runs before the kill mark, while calls on this handle still count.
    if (complete) TweenRunner::Complete(*s_);
    s_->killed = true;
}

void Tween::Pause() {
    if (Live(s_)) s_->playing = false;
}

void Tween::Play() {
    // A finished tween kept by SetAutoKill(false) is not resumed here; Restart plays it again.
    if (Live(s_) && !s_->complete) s_->playing = true;
}

void Tween::Rewind() {
    if (Live(s_)) TweenRunner::RewindOne(*s_);
}

void Tween::Restart() {
    if (!Live(s_)) return;
    TweenRunner::RewindOne(*s_);
    s_->playing = true;
}

// Losing the target also ends activity, without any Kill.
bool Tween::IsActive() const { return Live(s_) && s_->targetAlive(); }
bool Tween::IsPlaying() const { return IsActive() && s_->playing; }
bool Tween::IsComplete() const { return s_ && s_->complete; }
double Tween::Elapsed() const { return s_ ? s_->elapsed : 0.0; }

}  // namespace eng
