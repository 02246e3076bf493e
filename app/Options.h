#pragma once
// Command-line options of the game executable.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Screenshot {
    long frame = 0;
    std::string file;
};

struct Options {
    bool headless = false;
    long frames = -1;  // -1: until the game quits (headless: a bounded default)
    std::string dataDir;
    bool dataDirGiven = false;  // --data-dir on the command line
    std::string contentDir = "content";
    bool contentDirGiven = false;  // --content on the command line
    bool validate = false;
    unsigned long long seed = 1;
    bool help = false;
    bool version = false;
    bool vsync = true;
    std::string script;
    bool trace = false;
    bool autoplay = false;
    int stage = -1;  // --stage N: start at stage N of the map as Continue would (-1: the home screen)
    // --stage: Continue waits until the remote settings have given the ad manager
    // this countdown (-1: it does not wait), so the stage's countdown starts from it.
    int continueAwaitsAdCountdown = -1;
    std::vector<Screenshot> screenshots;  // taken by the window as it presents
    std::string size = "1280x720";
    std::array<float, 4> safeInsets{};  // left, bottom, right, top, in pixels
    float renderScale = 0;              // --render-scale; 0: the settings' choice
    // Every services flag as given (--offline, --no-fill, --ads-off, --remote,
    // --ad-load-delay, --viewer, --consent, --sdk), checked here and handed to the
    // services' settings at boot, which own their meaning.
    std::vector<std::string> serviceArgs;
};

// Parses argv; on error returns nullopt and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();
// $XDG_DATA_HOME/<game>, else ~/.local/share/<game>.
std::string DefaultDataDir();

}  // namespace app
