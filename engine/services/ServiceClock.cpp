/*
 * Turns service seconds into wall-clock times and UTC text, and runs one-shot timers in due order.
 * The timers hold no clock: the caller passes the current seconds to After and RunDue, so both
 * must come from the same clock.
 */
#include "engine/services/ServiceClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace eng {

WallTime ServiceClock::WallAt(double serviceSeconds) const {
    const auto offset =
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(serviceSeconds));
    return start_ + offset;
}

namespace {

std::tm UtcParts(WallTime t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

std::string FormatWallTime(WallTime t) {
    const std::tm parts = UtcParts(t);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
    return text;
}

std::string FormatIsoTime(WallTime t) {
    const std::tm parts = UtcParts(t);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    // A time before 1970 leaves a negative remainder, so -250 becomes 750 and the field stays
    // within 000 to 999.
    const long long millis = ((sinceEpoch % 1000) + 1000) % 1000;
    char full[48];
    std::snprintf(full, sizeof full, "%s.%03lldZ", text, millis);
    return full;
}

int ServiceTimers::After(double now, double delaySeconds, std::function<void()> action) {
    const int id = nextId_++;
    timers_.push_back({id, now + std::max(0.0, delaySeconds), std::move(action)});
    return id;
}

void ServiceTimers::Cancel(int id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void ServiceTimers::RunDue(double now) {
    // Ids only grow, so whatever an action schedules gets an id above this mark and is passed
    // over.
    const int lastExisting = nextId_ - 1;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->id > lastExisting || it->due > now) continue;
            if (next == timers_.end() || it->due < next->due || (it->due == next->due && it->id < next->id)) next = it;
        }
        if (next == timers_.end()) return;
        // Move the action out and erase its entry before calling it: the action may call After or
        // Cancel, which change the vector and would invalidate next.
        std::function<void()> action = std::move(next->action);
        timers_.erase(next);
        action();
    }
}

}  // namespace eng
