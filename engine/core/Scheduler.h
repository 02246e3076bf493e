#pragma once
// Runs the world's timed sequences.
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"

namespace eng {

class Component;
class World;

struct RoutineState {
    uint64_t id = 0;
    Scheduler* scheduler = nullptr;
    Component* owner = nullptr;
    Sequence::Handle root;
    std::coroutine_handle<Sequence::promise_type> leaf;
    WaitCondition wait;
    bool running = false;
    bool finished = false;  // ended, stopped or failed; the frame is already destroyed or will be
    bool stopRequested = false;
};

class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    ~Scheduler();

    Coroutine Start(Component* owner, Sequence co);
    void Stop(Coroutine handle);
    void StopAll(Component* owner);
    bool IsRunning(Coroutine handle) const;
    // Resumes every sequence whose wait is over (the world calls it once per frame).
    void Tick();
    size_t liveCount() const;

    World& world() { return world_; }

private:
    void Resume(RoutineState& s);
    void End(RoutineState& s);
    bool Ready(const RoutineState& s) const;

    World& world_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    uint64_t nextId_ = 1;
};

}  // namespace eng
