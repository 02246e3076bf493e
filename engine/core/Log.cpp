/*
 * Keeps log lines in one process-wide sink, whose mutex guards the lines, the echo settings and
 * the listener. Write stores a line, may echo it, then hands the stored copy to the listener, all
 * under that one lock. Lines returns a copy, which stays valid while other threads go on writing.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {

struct Sink {
    std::mutex mutex;
    std::vector<LogLine> lines;
    bool echo = false;
    LogLevel echoMinimum = LogLevel::Info;
    std::function<void(const LogLine&)> listener;
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

// Tests run for a long time in one process; keep memory bounded.
constexpr size_t kMaxKeptLines = 200000;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Sink& s = TheSink();
    std::lock_guard lock(s.mutex);
    // At 200000 lines the oldest 100000 go in one step, so the costly erase at the front is rare.
    if (s.lines.size() >= kMaxKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.echo && level >= s.echoMinimum) {
        // A string_view need not end in a zero byte, so its length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    // The argument refers into the vector, so a listener that keeps the line must copy it.
    if (s.listener) s.listener(s.lines.back());
}

void Log::SetEcho(bool on, LogLevel minimum) {
    Sink& s = TheSink();
    std::lock_guard lock(s.mutex);
    s.echo = on;
    s.echoMinimum = minimum;
}

void Log::SetListener(std::function<void(const LogLine&)> listener) {
    Sink& s = TheSink();
    std::lock_guard lock(s.mutex);
    s.listener = std::move(listener);
}

std::vector<LogLine> Log::Lines() {
    Sink& s = TheSink();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
size_t Log::Count(std::string_view fragment) {
    Sink& s = TheSink();
    std::lock_guard lock(s.mutex);
    size_t n = 0;
    for (const auto& l : s.lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() {
    Sink& s = TheSink();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace eng
