/*
 * Turns the command line into an Options value, or into one error message for the first argument
 * that does not fit. ParseOptions walks the arguments once, starting from the defaults, and small
 * parsers check the numbers, screenshots and insets. A repeated single-value option keeps its last
 * value, while screenshots and service flags add up in the order given. Service values are checked
 * here but stay text, since GameApp applies them to the real settings at boot.
 */
#include "app/Options.h"

#include <array>
#include <cerrno>
#include <cstdlib>

#include "app/StageStart.h"
#include "engine/services/ServiceSettings.h"

namespace app {
namespace {
// Accepts a whole decimal number and nothing after it: "12" passes, "12x" does not. out is written
// only on success, so a caller's default survives a bad value.
bool ParseLong(const std::string& s, long& out) {
    // strtol would read an empty text as 0 with end at the terminator, which would pass the check
    // below.
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on failure but does not clear it on success, so an old ERANGE would reject
    // a good number.
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    // Out of range, strtol answers with the largest long and ERANGE.
    if (*end != '\0' || errno == ERANGE) return false;
    out = v;
    return true;
}

// "FRAME:FILE.png", FRAME a frame number from 0.
bool ParseScreenshot(const std::string& text, Screenshot& out, std::string& error) {
    // The first colon splits the text, so the file name may hold more of them: "120:a:b.png" is
    // frame 120 and file "a:b.png".
    const size_t colon = text.find(':');
    // Returns false itself, so each check can fill the message and leave in one statement.
    auto fail = [&](const char* why) {
        error = "--screenshot " + text + ": " + why;
        return false;
    };
    if (colon == std::string::npos) return fail("expected FRAME:FILE.png");
    if (!ParseLong(text.substr(0, colon), out.frame) || out.frame < 0)
        return fail("FRAME must be a frame number from 0");
    out.file = text.substr(colon + 1);
    if (out.file.empty()) return fail("missing file name");
    return true;
}
// "LEFT,BOTTOM,RIGHT,TOP" in pixels, each from 0.
bool ParseInsets(const std::string& text, std::array<float, 4>& out, std::string& error) {
    std::array<float, 4> v{};
    size_t at = 0;
    for (size_t i = 0; i < 4; ++i) {
        // The last number runs to the end of the text, so a fifth value leaves a comma in it and
        // ParseLong refuses it. "0,34,0,20" is cut at 1, 4, 6 and 9.
        const size_t end = i < 3 ? text.find(',', at) : text.size();
        long n = 0;
        // The missing comma is tested first, because the length for substr is only meaningful once
        // end is a real position.
        if (end == std::string::npos || !ParseLong(text.substr(at, end - at), n) || n < 0 || n > 10000) {
            error = "--safe-insets " + text + ": expected LEFT,BOTTOM,RIGHT,TOP in pixels";
            return false;
        }
        v[i] = float(n);
        at = end + 1;
    }
    // Copied once all four have passed, so a bad list leaves the caller's insets untouched.
    out = v;
    return true;
}
}  // namespace

// Built on each call, as the default folder depends on the environment. The service flags' help
// comes from the settings class that parses them.
std::string Usage() {
    return "usage: game [options]\n"
           "  --headless             run without a window (no rendering, silent sound)\n"
           "  --frames N             run N frames, then exit\n"
           "  --data-dir DIR         persistent data directory (default: " +
           DefaultDataDir() +
           ")\n"
           "  --content DIR          content folder (default: next to the executable, else the install\n"
           "                         prefix's share/horror-adventure/content, else ./content)\n"
           "  --validate             check all content, print every error, exit 0 when valid\n"
           "  --seed N               seed for the random numbers (default 1)\n"
           "  --script FILE          play a timed input script\n"
           "  --autoplay             play the map by itself, as far as it is built (the shipped input script)\n"
           "  --stage N              start at stage N (0-3) as Continue would, on a fresh temporary profile;\n"
           "                         with --autoplay, play that stage's shipped script\n"
           "  --trace                print screens, sounds, analytics events and log lines as they happen\n"
           "  --screenshot F:FILE    save frame F as a PNG (may be repeated; needs a window,\n"
           "                         SDL_VIDEODRIVER=offscreen draws one without a display)\n"
           "  --size SIZE            window size: WxH, landscape (1280x720, the default) or portrait (720x1280)\n"
           "  --safe-insets L,B,R,T  keep the HUD clear of a phone's notch and bars: insets in pixels from the\n"
           "                         left, bottom, right and top edges (default none)\n"
           "  --no-vsync             do not wait for the screen's refresh (vsync is on by default)\n"
           "  --render-scale S       draw the 3D view at S (0.25-1) of the window's size and stretch it\n"
           "                         (the interface stays sharp); without it the settings' choice holds\n"
           "  --version              print the game's version\n"
           "  --help                 this text\n"
           "keys: the window reads them from keys.txt in the data directory (written with the defaults)\n"
           "services:\n" +
           std::string(eng::ServiceSettings::CommandLineHelp());
}

// A variable that is set but empty counts as unset. With neither variable usable the path is
// relative: ./.local/share/horror-adventure.
std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/horror-adventure";
}

// error must come in empty: several branches write their own message only when it still is, so
// that an earlier "needs a value" is kept.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    o.dataDir = DefaultDataDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. The reference a still names the flag afterwards. The next argument is
        // taken even if it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--validate") o.validate = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--no-vsync") o.vsync = false;
        else if (a == "--trace") o.trace = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--offline" || a == "--no-fill" || a == "--ads-off") o.serviceArgs.push_back(a);
        else if (a == "--ad-load-delay" || a == "--viewer" || a == "--consent" || a == "--remote" || a == "--sdk") {
            if (!value(v)) return std::nullopt;
            // The services' settings own these values; ask them whether this one is good.
            eng::ServiceSettings check;
            const auto result = check.ApplyCommandLine({a, v});
            if (!result.errors.empty()) {
                error = result.errors.front();
                return std::nullopt;
            }
            // Flag and value stay neighbours in the list, the same order in which they were just
            // checked.
            o.serviceArgs.push_back(a);
            o.serviceArgs.push_back(v);
        } else if (a == "--frames") {
            // The order matters: ParseLong may only see v once value has filled it. 0 is accepted
            // and makes the windowed loop run no frame, while a negative count is refused because
            // -1 stands for no limit.
            if (!value(v) || !ParseLong(v, o.frames) || o.frames < 0) {
                if (error.empty()) error = "--frames needs a whole number of frames";
                return std::nullopt;
            }
        } else if (a == "--stage") {
            long n = -1;
            // The limit is the constant that the message prints, so the two cannot drift apart.
            if (!value(v) || !ParseLong(v, n) || n < 0 || n > kLastStage) {
                if (error.empty()) error = "--stage needs a stage number from 0 to " + std::to_string(kLastStage);
                return std::nullopt;
            }
            o.stage = static_cast<int>(n);
        } else if (a == "--seed") {
            long s = 0;
            if (!value(v) || !ParseLong(v, s) || s < 0) {
                if (error.empty()) error = "--seed needs a non-negative whole number";
                return std::nullopt;
            }
            o.seed = static_cast<unsigned long long>(s);
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            // Recorded separately, because a given folder may equal the default and could not be
            // told from it by comparing paths.
            o.dataDirGiven = true;
        } else if (a == "--content") {
            if (!value(o.contentDir)) return std::nullopt;
            o.contentDirGiven = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--render-scale") {
            char* end = nullptr;
            const float scale = value(v) ? std::strtof(v.c_str(), &end) : 0.0f;
            // end stays null when the value is missing. The range test is written as a negated
            // "inside" so that "nan", which strtof accepts, fails too: its comparisons are all
            // false.
            if (v.empty() || !end || *end != '\0' || !(scale >= 0.25f && scale <= 1.0f)) {
                if (error.empty()) error = "--render-scale needs a number from 0.25 to 1";
                return std::nullopt;
            }
            // Never 0 here, so 0 can go on meaning that the flag was not given.
            o.renderScale = scale;
        } else if (a == "--size") {
            // Kept as text; RunWindowed parses it when it opens the window and returns 2 for a
            // size it does not know.
            if (!value(o.size)) return std::nullopt;
        } else if (a == "--safe-insets") {
            // ParseInsets writes its own message, as ParseScreenshot does below, so none is added
            // here.
            if (!value(v) || !ParseInsets(v, o.safeInsets, error)) return std::nullopt;
        } else if (a == "--screenshot") {
            Screenshot shot;
            if (!value(v) || !ParseScreenshot(v, shot, error)) return std::nullopt;
            o.screenshots.push_back(shot);
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // A headless run draws nothing: a picture asked of it would silently never come.
    if (o.headless && !o.screenshots.empty()) {
        // Tested after the loop, so it holds whichever of the two flags comes first.
        error = "--screenshot needs a window; drop --headless (SDL_VIDEODRIVER=offscreen draws without a display)";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
