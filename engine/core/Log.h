#pragma once
// The engine's log: one process-wide sink, safe to call from any thread (the
// analytics dependency check completes on a worker thread). Lines are kept so
// tests can read them, and echoed to stderr when a runner asks for it.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Echo lines at or above this level to stderr (runners turn it on).
    static void SetEcho(bool on, LogLevel minimum = LogLevel::Info);
    // A listener sees every line as it is written (the trace output uses it);
    // it runs under the log's lock, so it must not log itself.
    static void SetListener(std::function<void(const LogLine&)> listener);

    static std::vector<LogLine> Lines();
    static bool Contains(std::string_view fragment);
    static size_t Count(std::string_view fragment);
    static void Clear();

    static const char* LevelName(LogLevel level);
};

}  // namespace eng
