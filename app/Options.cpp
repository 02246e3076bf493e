#include "app/Options.h"

#include <cstdlib>

#include "app/StageStart.h"
#include "engine/services/ServiceSettings.h"

namespace app {
namespace {
bool ParseLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0') return false;
    out = v;
    return true;
}
}  // namespace

std::string Usage() {
    return "usage: game [options]\n"
           "  --headless             run without a window (no rendering, silent sound)\n"
           "  --frames N             run N frames, then exit\n"
           "  --data-dir DIR         persistent data directory (default: " + DefaultDataDir() + ")\n"
           "  --content DIR          content folder (default: content)\n"
           "  --validate             check all content, print every error, exit 0 when valid\n"
           "  --seed N               seed for the random numbers (default 1)\n"
           "  --script FILE          play a timed input script\n"
           "  --autoplay             play the map by itself, as far as it is built (the shipped input script)\n"
           "  --stage N              start at stage N (0-3) as Continue would, on a fresh temporary profile;\n"
           "                         with --autoplay, play that stage's shipped script\n"
           "  --trace                print screens, sounds, analytics events and log lines as they happen\n"
           "  --screenshot F:FILE    save frame F as a PNG (may be repeated)\n"
           "  --size WxH             window size (default 1280x720; 720x1280 for portrait)\n"
           "  --offline              no network reachability\n"
           "  --no-fill              every ad load fails\n"
           "  --ads-off              show no ads\n"
           "  --remote KEY=VALUE     a remote configuration value (may be repeated)\n"
           "  --ad-load-delay S      seconds the local ad loads and fetches take\n"
           "  --viewer watch|close|never     what the scripted viewer does with a full-screen ad\n"
           "  --consent accept|decline|error the scripted answer to the consent form\n"
           "  --help                 this text\n";
}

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

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    o.dataDir = DefaultDataDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        else if (a == "--trace") o.trace = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--offline") {
            o.offline = true;
            o.serviceArgs.push_back(a);
        } else if (a == "--no-fill") {
            o.noFill = true;
            o.serviceArgs.push_back(a);
        } else if (a == "--ads-off") {
            o.adsOff = true;
            o.serviceArgs.push_back(a);
        } else if (a == "--ad-load-delay" || a == "--viewer" || a == "--consent") {
            if (!value(v)) return std::nullopt;
            // The services' settings own these values; ask them whether this one is good.
            eng::ServiceSettings check;
            const auto result = check.ApplyCommandLine({a, v});
            if (!result.errors.empty()) {
                error = result.errors.front();
                return std::nullopt;
            }
            o.serviceArgs.push_back(a);
            o.serviceArgs.push_back(v);
        }
        else if (a == "--frames") {
            if (!value(v) || !ParseLong(v, o.frames) || o.frames < 0) {
                if (error.empty()) error = "--frames needs a whole number of frames";
                return std::nullopt;
            }
        } else if (a == "--stage") {
            long n = -1;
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
            o.dataDirGiven = true;
        } else if (a == "--content") {
            if (!value(o.contentDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--size") {
            if (!value(o.size)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            size_t colon = v.find(':');
            Screenshot s;
            if (colon == std::string::npos || !ParseLong(v.substr(0, colon), s.frame) || colon + 1 >= v.size()) {
                error = "--screenshot takes FRAME:FILE.png";
                return std::nullopt;
            }
            s.file = v.substr(colon + 1);
            o.screenshots.push_back(s);
        } else if (a == "--remote") {
            if (!value(v)) return std::nullopt;
            size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--remote takes KEY=VALUE";
                return std::nullopt;
            }
            o.remoteValues.emplace_back(v.substr(0, eq), v.substr(eq + 1));
            o.serviceArgs.push_back(a);
            o.serviceArgs.push_back(v);
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
