#pragma once
// Timed sequences: C++20 coroutines owned by the component that starts them.
//
//   eng::Sequence Blink() { co_await eng::WaitSeconds{0.5f}; ... }
//   handle = StartCoroutine(Blink());
//
// A sequence runs at once up to its first wait. Waits resume on the first frame
// whose clock reaches the deadline (never in the frame the wait began); a wait of
// 0 or NextFrame resumes on the next frame. Scaled waits stand still while the
// time scale is 0. A sequence may await another sequence (co_await Other()).
// Deactivating or destroying the owner's object ends its sequences for good;
// disabling the component does not.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

class Scheduler;
struct RoutineState;

enum class WaitKind : uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, Until };

struct WaitCondition {
    WaitKind kind = WaitKind::None;
    double deadline = 0.0;  // on the scaled or real clock
    int64_t notBeforeFrame = 0;
    std::function<bool()> until;
};

// The body of a timed sequence: what a sequence function returns and
// StartCoroutine takes. Coroutine (below) is the handle of one that is running.
class Sequence {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the awaiting parent, if any
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Release();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Release(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle handle() const { return h_; }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a child sequence runs it inside the parent's routine.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume();

private:
    void Release() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Awaitables. Each records its condition on the routine; the scheduler resumes it.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

protected:
    static void Park(std::coroutine_handle<Sequence::promise_type> h, WaitCondition c);
};
struct WaitSeconds : WaitBase {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const;
};
struct WaitRealSeconds : WaitBase {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const;
};
struct NextFrame : WaitBase {
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const;
};
struct WaitUntil : WaitBase {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const;
};

// A weak handle to a running sequence. Stopping a finished or absent one does nothing.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Coroutine&) const = default;

private:
    uint64_t id_ = 0;
};

}  // namespace eng
