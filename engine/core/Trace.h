#pragma once
// The --trace output: one line per thing a tester wants to follow (a screen
// change, a sound played or stopped, an analytics event, a log line, a script
// assertion), stamped with the frame number and the game time:
//     frame 120 t=2.00 sound: play "Step"
// Systems call Trace::Emit whether or not tracing is on; it costs a flag test
// when off. Safe from any thread (log lines may come from a worker).
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Storage: progress keys and list files as the game writes them.
enum class TraceKind { Screen, Sound, Analytics, Log, Assert, Storage };

class Trace {
public:
    // Starts tracing. Lines go to `out` (none when null) and are kept for
    // Lines(); with `followLog` every log line is traced as kind "log".
    static void Enable(std::FILE* out = stdout, bool followLog = true);
    static void Disable();
    static bool enabled();

    // The runner stamps each frame before anything of that frame runs.
    static void SetClock(int64_t frame, double gameTime);

    static void Emit(TraceKind kind, std::string_view text);

    static std::vector<std::string> Lines();
    static bool Contains(std::string_view fragment);
    static void Clear();

    static const char* KindName(TraceKind kind);
    static std::string Format(int64_t frame, double gameTime, TraceKind kind, std::string_view text);
};

}  // namespace eng
