#pragma once
// A timed input script as people write it (format: SCRIPT.md next to this
// file). Parsing checks every line up front, so a typo stops the run before
// the first frame with the line that holds it.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

// "file:line: what" — the runner prints it and stops.
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& source, int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

// A length of time counted in seconds (real time) or in frames.
struct ScriptDuration {
    bool inFrames = false;
    float seconds = 0;
    int frames = 0;
};

struct ScriptCommand {
    enum class Op {
        Wait,
        WaitActive,
        WaitInactive,
        WaitNear,
        Tap,
        Press,
        Hold,
        Joystick,
        Look,
        Turn,
        AssertActive,
        AssertInactive,
        AssertNear
    };

    Op op = Op::Wait;
    int line = 0;
    std::string source;       // the file the line is in (an included script's own name)
    std::string target;       // object name or path, or key name
    Vector2 vector;           // stick direction or look drag in pixels; turn: (turns, radius in pixels)
    ScriptDuration duration;  // waits on an object: how long at most; tap: how long the finger stays down
    Vector3 point;            // assert/wait near: where the object should be (world metres)
    float radius = 0;         // assert/wait near: how far from it it may be
    bool background = false;  // ends with "&": the next line starts at once
    bool optional = false;    // "maybe tap": a missing or inactive target skips the line
};

class InputScript {
public:
    // `include FILE` lines are replaced by that script's commands; FILE is taken
    // relative to the folder of `sourceName`.
    static InputScript Parse(std::string_view text, std::string sourceName = "script");
    static InputScript Load(const std::string& path);

    const std::vector<ScriptCommand>& commands() const { return commands_; }
    const std::string& sourceName() const { return sourceName_; }

private:
    static void ParseInto(InputScript& script, std::string_view text, const std::string& source, int depth);

    std::string sourceName_;
    std::vector<ScriptCommand> commands_;
};

}  // namespace eng
