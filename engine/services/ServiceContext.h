#pragma once
// What every local SDK is handed (ServiceContext): the settings, clocks and
// presenter, delivery of callbacks to the main thread that is dropped once the
// hub is gone, and the debug line each SDK call writes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace eng {

class ServiceClock;
class ServiceTimers;
class FullScreenPresenter;
struct ServiceSettings;

// Posts work to the main-thread queue. The hub may be torn down while work is
// still queued (a test ends, the app quits); such work is then skipped rather
// than run against destroyed services.
class MainThreadPoster {
public:
    explicit MainThreadPoster(std::weak_ptr<void> alive) : alive_(std::move(alive)) {}
    bool Alive() const { return !alive_.expired(); }
    void Post(std::function<void()> fn) const {
        MainThread::Post([alive = alive_, fn = std::move(fn)] {
            if (!alive.expired()) fn();
        });
    }

private:
    std::weak_ptr<void> alive_;
};

// What a local SDK needs from the hub. Owned by the hub; outlives every SDK.
struct ServiceContext {
    const ServiceSettings& settings;
    ServiceClock& clock;
    ServiceTimers& timers;
    FullScreenPresenter& presenter;
    MainThreadPoster poster;
    std::function<bool()> online;
};

inline void LogSdkCall(std::string_view sdk, std::string_view call, std::string_view args = {}) {
    std::string line;
    line.reserve(sdk.size() + call.size() + args.size() + 4);
    line.append(sdk).append(".").append(call).append("(").append(args).append(")");
    Log::Debug(line);
}

inline void LogSdkEvent(std::string_view sdk, std::string_view event, std::string_view detail = {}) {
    std::string line;
    line.append(sdk).append(" event ").append(event);
    if (!detail.empty()) line.append(": ").append(detail);
    Log::Debug(line);
}

}  // namespace eng
