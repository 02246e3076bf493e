/*
 * Turns events into text lines stamped with the last frame and time given to SetClock, keeps them
 * in memory and writes them to a stream if one was passed. Enable can also install a log listener
 * that feeds each log line through Emit. That path takes the log's lock first and the trace's
 * second, so code holding the trace's lock must not call into the log.
 */
#include "engine/core/Trace.h"

#include <atomic>
#include <mutex>

#include "engine/core/Log.h"

namespace eng {
namespace {

struct TraceSink {
    std::mutex mutex;
    std::atomic<bool> on{false};
    std::FILE* out = nullptr;
    int64_t frame = 0;
    double time = 0;
    bool followingLog = false;
    std::vector<std::string> lines;
};

TraceSink& TheSink() {
    static TraceSink sink;
    return sink;
}

constexpr size_t kMaxKeptLines = 100000;

}  // namespace

// Passing false for followLog leaves a listener installed by an earlier call in place.
void Trace::Enable(std::FILE* out, bool followLog) {
    TraceSink& s = TheSink();
    {
        std::lock_guard lock(s.mutex);
        s.out = out;
        s.on = true;
    }
    // Outside our lock: the log calls its listener under its own lock and the
    // listener takes ours, so we never hold ours while waiting for the log's.
    if (followLog) {
        Log::SetListener([](const LogLine& line) { Trace::Emit(TraceKind::Log, line.text); });
        std::lock_guard lock(s.mutex);
        s.followingLog = true;
    }
}

void Trace::Disable() {
    TraceSink& s = TheSink();
    bool wasFollowing;
    {
        std::lock_guard lock(s.mutex);
        s.on = false;
        // Only forgets the stream; closing it is left to the caller.
        s.out = nullptr;
        wasFollowing = s.followingLog;
        s.followingLog = false;
    }
    // Done after the trace lock is released, to keep the lock order, and only if Enable had
    // installed a listener, so one set by other code is not removed needlessly.
    if (wasFollowing) Log::SetListener(nullptr);
}

bool Trace::enabled() { return TheSink().on.load(); }

void Trace::SetClock(int64_t frame, double gameTime) {
    TraceSink& s = TheSink();
    std::lock_guard lock(s.mutex);
    s.frame = frame;
    s.time = gameTime;
}

void Trace::Emit(TraceKind kind, std::string_view text) {
    TraceSink& s = TheSink();
    // A cheap test that spares callers the lock while tracing is off. It is repeated under the
    // lock because Disable may run in between.
    if (!s.on.load()) return;
    std::lock_guard lock(s.mutex);
    if (!s.on.load()) return;
    std::string line = Format(s.frame, s.time, kind, text);
    if (s.out) {
        std::fprintf(s.out, "%s\n", line.c_str());
        // Flushed line by line, so what was traced has left the process's buffer even if it
        // crashes later.
        std::fflush(s.out);
    }
    // At 100000 lines the oldest 50000 are dropped together, which bounds memory without an erase
    // on each call.
    if (s.lines.size() >= kMaxKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    s.lines.push_back(std::move(line));
}

std::vector<std::string> Trace::Lines() {
    TraceSink& s = TheSink();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

bool Trace::Contains(std::string_view fragment) {
    TraceSink& s = TheSink();
    std::lock_guard lock(s.mutex);
    for (const auto& l : s.lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Trace::Clear() {
    TraceSink& s = TheSink();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

const char* Trace::KindName(TraceKind kind) {
    switch (kind) {
        case TraceKind::Screen: return "screen";
        case TraceKind::Sound: return "sound";
        case TraceKind::Analytics: return "analytics";
        case TraceKind::Log: return "log";
        case TraceKind::Assert: return "assert";
        case TraceKind::Storage: return "storage";
    }
    return "?";
}

std::string Trace::Format(int64_t frame, double gameTime, TraceKind kind, std::string_view text) {
    // The buffer holds only the prefix, and snprintf cuts it to fit; the text is appended
    // separately, so its length is not limited. Frame 12 at 3.456 with kind Sound gives "frame 12
    // t=3.46 sound: ".
    char head[64];
    std::snprintf(head, sizeof head, "frame %lld t=%.2f %s: ", static_cast<long long>(frame), gameTime, KindName(kind));
    std::string line(head);
    line.append(text);
    return line;
}

}  // namespace eng
