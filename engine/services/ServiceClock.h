#pragma once
// Time as the local SDKs see it: real (unscaled) seconds advanced by the hub's
// Tick, never the game's scaled clock, so ads and fetches keep going while the
// game is paused. Wall-clock times (fetch time, throttle end, analytics line
// stamps) are the start time plus that clock, which keeps them reproducible
// when tests drive a fake clock.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

using WallTime = std::chrono::system_clock::time_point;

class ServiceClock {
public:
    explicit ServiceClock(WallTime start = std::chrono::system_clock::now()) : start_(start) {}

    void Advance(double seconds) {
        if (seconds > 0.0) now_ += seconds;
    }
    double Now() const { return now_; }
    WallTime Wall() const { return WallAt(now_); }
    WallTime WallAt(double serviceSeconds) const;

private:
    WallTime start_;
    double now_ = 0.0;
};

// "2026-12-23 07:02:02 UTC": the text form used in log lines and records.
std::string FormatWallTime(WallTime t);
// "2026-12-23T07:02:02.125Z": the stamp of analytics lines.
std::string FormatIsoTime(WallTime t);

// One-shot delayed actions on the service clock. Actions run inside RunDue, in
// due order (ties in scheduling order). An action scheduled while RunDue is
// running waits for the next call even when already due, so an action that
// reschedules itself with no delay cannot spin.
class ServiceTimers {
public:
    int After(double now, double delaySeconds, std::function<void()> action);
    void Cancel(int id);
    void RunDue(double now);
    size_t Pending() const { return timers_.size(); }

private:
    struct Timer {
        int id;
        double due;
        std::function<void()> action;
    };
    std::vector<Timer> timers_;
    int nextId_ = 1;
};

}  // namespace eng
