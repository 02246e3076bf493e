/*
 * Runs coroutines as timed sequences, each tracked by a heap-allocated RoutineState. Start takes
 * over the coroutine frame and runs it to its first wait; a wait parks the innermost sequence with
 * a condition, and Tick resumes that leaf once Ready accepts the condition. Nested sequences share
 * the root's state and pass control to each other directly, moving the leaf as they go. End
 * destroys the frame, but the state stays in the list until the end of the next Tick.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

// ---- coroutine plumbing ----

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A finished child makes its parent the leaf again and transfers straight to it, within the
    // same Resume. A root has no continuation, so control returns to Resume, which can still read
    // the suspended frame's result.
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->leaf = std::coroutine_handle<promise_type>::from_address(p.continuation.address());
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    // The child inherits the parent's state, so its waits park on the same routine. Returning its
    // handle runs it at once, without waiting for a frame.
    promise_type& child = h_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->leaf = h_;
    return h_;
}

void Sequence::await_resume() {
    // Rethrows the child's failure inside the awaiting sequence, which can catch it there.
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

void WaitBase::Park(std::coroutine_handle<Sequence::promise_type> h, WaitCondition c) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->leaf = h;
    s->wait = std::move(c);
}

namespace {
WaitCondition Condition(std::coroutine_handle<Sequence::promise_type> h, WaitKind kind, float seconds) {
    WaitCondition c;
    c.kind = kind;
    RoutineState* s = h.promise().state;
    if (!s) return c;
    const Clock& clock = s->scheduler->world().clock();
    // Even a wait of zero seconds lasts until the next frame. Started in frame 50 at time 10.0, a
    // 0.5 second wait needs both frame 51 and time 10.5.
    c.notBeforeFrame = clock.frameCount + 1;
    if (kind == WaitKind::ScaledSeconds) c.deadline = clock.time + seconds;
    if (kind == WaitKind::RealSeconds) c.deadline = clock.unscaledTime + seconds;
    return c;
}
}  // namespace

void WaitSeconds::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const {
    Park(h, Condition(h, WaitKind::ScaledSeconds, seconds));
}
void WaitRealSeconds::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const {
    Park(h, Condition(h, WaitKind::RealSeconds, seconds));
}
void NextFrame::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const {
    Park(h, Condition(h, WaitKind::NextFrame, 0));
}
void WaitUntil::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const {
    WaitCondition c = Condition(h, WaitKind::Until, 0);
    c.until = predicate;
    Park(h, std::move(c));
}

// ---- scheduler ----

Scheduler::~Scheduler() {
    for (auto& s : routines_)
        if (!s->finished && s->root) {
            // Set before the destroy, so a Stop issued by a destructor in the frame finds the
            // routine finished and does nothing.
            s->finished = true;
            s->root.destroy();
        }
}

Coroutine Scheduler::Start(Component* owner, Sequence co) {
    if (!co.valid()) return {};
    auto state = std::make_unique<RoutineState>();
    RoutineState& s = *state;
    s.id = nextId_++;
    s.scheduler = this;
    s.owner = owner;
    s.root = co.release();
    // Must precede the first resume, since waits find the scheduler through this pointer.
    s.root.promise().state = &s;
    s.leaf = s.root;
    routines_.push_back(std::move(state));
    if (owner) ++owner->routines_;
    const uint64_t id = s.id;
    // Runs at once up to its first wait.
    Resume(s);
    // A sequence that ended or was stopped before its first wait yields an empty handle.
    return IsRunning(Coroutine(id)) ? Coroutine(id) : Coroutine();
}

void Scheduler::Resume(RoutineState& s) {
    s.running = true;
    s.wait = {};
    s.leaf.resume();
    s.running = false;
    if (s.root.done()) {
        if (s.root.promise().error) {
            try {
                std::rethrow_exception(s.root.promise().error);
            } catch (const std::exception& e) {
                Log::Error(std::string("A timed sequence failed: ") + e.what());
            } catch (...) {
                Log::Error("A timed sequence failed");
            }
        }
        End(s);
        return;
    }
    // Carries out a stop that the sequence asked for while it was running; its frame could not be
    // destroyed under it.
    if (s.stopRequested) End(s);
}

void Scheduler::End(RoutineState& s) {
    if (s.finished) return;
    if (s.running) {  // stopped from inside itself: finish once it yields
        s.stopRequested = true;
        return;
    }
    // Marked finished and detached from root before the destroy, so a nested End from a destructor
    // returns early.
    s.finished = true;
    if (s.owner) --s.owner->routines_;
    Sequence::Handle root = s.root;
    s.root = {};
    if (root) root.destroy();
}

bool Scheduler::Ready(const RoutineState& s) const {
    const Clock& c = world_.clock();
    if (c.frameCount < s.wait.notBeforeFrame) return false;
    // Absorbs rounding in summed frame times: ten steps of 0.1 add up to just under 1.0, yet must
    // satisfy a deadline of 1.0.
    constexpr double eps = 1e-6;
    switch (s.wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return c.time + eps >= s.wait.deadline;
        case WaitKind::RealSeconds: return c.unscaledTime + eps >= s.wait.deadline;
        case WaitKind::Until: return !s.wait.until || s.wait.until();
    }
    return true;
}

void Scheduler::Tick() {
    // Sequences started during this loop have already run to their first wait, so they are left
    // for the next Tick.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        if (s.finished || s.running || !Ready(s)) continue;
        // An inactive owner pauses the sequence without moving its deadline: a 2 second wait that
        // runs out meanwhile resumes on the first Tick after reactivation.
        if (s.owner && (s.owner->gameObject()->pendingDestroy() || !s.owner->gameObject()->activeInHierarchy()))
            continue;
        Resume(s);
    }
    // Erasing only after the loop keeps its indexes valid while resumed sequences start or stop
    // others.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->finished; }),
                    routines_.end());
}

void Scheduler::Stop(Coroutine handle) {
    if (!handle) return;
    for (auto& s : routines_)
        if (s->id == handle.id()) {
            End(*s);
            return;
        }
}

void Scheduler::StopAll(Component* owner) {
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->owner == owner) End(*routines_[i]);
}

bool Scheduler::IsRunning(Coroutine handle) const {
    // A routine that has been asked to stop no longer counts as running here, though liveCount
    // includes it until it ends.
    for (const auto& s : routines_)
        if (s->id == handle.id()) return !s->finished && !s->stopRequested;
    return false;
}

size_t Scheduler::liveCount() const {
    size_t n = 0;
    for (const auto& s : routines_)
        if (!s->finished) ++n;
    return n;
}

}  // namespace eng
