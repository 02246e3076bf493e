#pragma once
// Work posted from any thread to run on the main thread. The frame loop drains
// the queue once per frame, before the components' per-frame steps; SDK
// callbacks reach game code this way.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThread {
public:
    static void Post(std::function<void()> fn) {
        std::lock_guard lock(Mutex());
        Queue().push_back(std::move(fn));
    }
    // Runs everything posted so far; work posted while draining waits for the next drain.
    static void Drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(Mutex());
            batch.swap(Queue());
        }
        for (auto& fn : batch) fn();
    }
    static void Clear() {
        std::lock_guard lock(Mutex());
        Queue().clear();
    }

private:
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
    static std::vector<std::function<void()>>& Queue() {
        static std::vector<std::function<void()>> q;
        return q;
    }
};

}  // namespace eng
