// The game executable: a window where there is a display, a headless run
// otherwise (or when asked), and the content validator.
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Options.h"
#include "app/WindowRunner.h"
#include "engine/EngineRegistration.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Trace.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/platform/WindowOptions.h"
#include "engine/services/Services.h"
#include "engine/ui/UiScriptTargets.h"
#include "game/GameRegistration.h"

namespace {

constexpr long kDefaultHeadlessFrames = 600;  // ten seconds of play when no length is asked for

// A display to open a window on: X11, Wayland, or a video driver chosen
// explicitly (SDL's offscreen driver renders with no display at all).
bool DisplayAvailable() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* s = std::getenv(v); s && *s) return true;
    return false;
}

int Validate(const app::Options& o) {
    eng::AssetDatabase::Get().SetRoot(o.contentDir);
    auto errors = eng::ContentLoader::ValidateAll();
    for (auto& e : eng::AudioClipLibrary::CheckAll(o.contentDir + "/audio")) errors.push_back(std::move(e));
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "%zu content error(s)\n", errors.size());
        return 1;
    }
    std::printf("content is valid: %zu scenes, %zu templates\n", eng::ContentLoader::SceneNames().size(),
                eng::ContentLoader::TemplateNames().size());
    return 0;
}

// A timed input script driving the game (--script), checked before the first frame.
struct ScriptRun {
    std::unique_ptr<eng::UiScriptTargets> targets;
    std::unique_ptr<eng::ScriptPlayer> player;
};

bool StartScript(app::GameApp& game, const std::string& path, ScriptRun& run) {
    try {
        auto script = eng::InputScript::Load(path);
        run.targets = std::make_unique<eng::UiScriptTargets>(game.world());
        run.player = std::make_unique<eng::ScriptPlayer>(std::move(script), *run.targets);
    } catch (const eng::ScriptError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    // A scripted finger meets what a player's would: an ad or the consent form
    // over the game, as the window's panel swallows the player's touches.
    run.player->SetCover([]() -> std::string {
        const eng::Services* s = eng::Services::Current();
        const auto state = s ? s->FullScreen() : std::nullopt;
        return state ? std::string("the ") + eng::ToString(state->kind) : std::string();
    });
    game.world().System<eng::InputSystem>().AddSource(run.player.get());
    return true;
}

// Sounds into the trace (each play, stop, pause, resume and natural end); the
// input system stamps every frame's trace lines with frame and time.
void SetUpTrace(eng::World& world) {
    world.System<eng::InputSystem>();
    world.System<eng::AudioSystem>().SetListener(
        [](const eng::AudioEvent& e) { eng::Trace::Emit(eng::TraceKind::Sound, e.Line()); });
}

int RunHeadless(app::GameApp& game, ScriptRun& script) {
    // With a script and no frame count, the run lasts as long as the script.
    const bool untilScriptEnds = script.player && game.options().frames < 0;
    const long frames = game.options().frames >= 0 ? game.options().frames : kDefaultHeadlessFrames;
    const float dt = 1.0f / 60.0f;  // a fixed step keeps headless runs repeatable
    for (long f = 0; (untilScriptEnds || f < frames) && !game.wantsToQuit(); ++f) {
        game.Frame(dt);
        if (script.player && script.player->failed()) {
            std::fprintf(stderr, "script stopped: %s\n", script.player->error().c_str());
            return 1;
        }
        if (untilScriptEnds && script.player->finished()) break;
    }
    eng::Log::Info("Headless run ended after " + std::to_string(game.world().clock().frameCount) +
                   " frames in scene \"" + eng::SceneManager::Of(game.world()).activeSceneName() + "\"");
    // Reached when no window could be opened: nothing was drawn, so no
    // screenshot asked for was taken.
    if (!game.options().screenshots.empty()) {
        std::fprintf(stderr, "game: %zu screenshot(s) not taken: no window could be opened\n",
                     game.options().screenshots.size());
        return 1;
    }
    return 0;
}

int Run(const app::Options& options) {
    std::string error;
    // Checked before the choice of window or none, so a headless run refuses
    // the same sizes a window would.
    if (eng::WindowOptions size; !eng::ParseWindowSize(options.size, size)) {
        std::fprintf(stderr, "game: unknown window size '%s' (use WxH, portrait or landscape)\n", options.size.c_str());
        return 2;
    }
    app::GameApp game(options);
    if (!game.Boot(error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 1;
    }
    SetUpTrace(game.world());
    ScriptRun script;
    if (!options.script.empty() && !StartScript(game, options.script, script)) return 2;
    if (!options.headless && DisplayAvailable()) {
        const int rc = app::RunWindowed(game, script.player.get());
        if (rc != app::kNoWindow) return rc;
        if (!options.screenshots.empty()) {
            std::fprintf(stderr, "game: no window to take the screenshots from\n");
            return 1;
        }
        eng::Log::Info("Running headless instead");
    }
    return RunHeadless(game, script);
}

// The content of this build wherever the game is started from: beside the
// executable, in the install prefix it was installed to, then the working folder.
std::string FindContentDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    std::vector<fs::path> candidates;
    if (!ec) {
        candidates.push_back(exe.parent_path() / "content");
        candidates.push_back(exe.parent_path().parent_path() / "share" / "horror-adventure" / "content");
    }
    candidates.push_back("content");
    for (const fs::path& c : candidates)
        if (fs::is_directory(c / "scenes", ec)) return c.string();
    return "content";  // the error then names the folder looked for
}

}  // namespace

int main(int argc, char** argv) {
    // Content names every type it uses; all of them are known before anything loads.
    eng::RegisterEngineTypes(eng::Registry::Get());
    game::RegisterGameTypes(eng::Registry::Get());
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n\n%s", error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (options->version) {
        std::printf("horror-adventure %s\n", GAME_VERSION);
        return 0;
    }
    if (options->help) {
        std::printf("%s", app::Usage().c_str());
        return 0;
    }
    if (!options->contentDirGiven) options->contentDir = FindContentDir();
    if (options->validate) return Validate(*options);

    // Autoplay is the shipped playthrough script, traced: the whole map from the
    // home screen, or one stage's script with --stage.
    std::filesystem::path scratch;  // the fresh data folder of an autoplay or --stage run, removed at the end
    if (options->autoplay) {
        if (options->script.empty())
            options->script =
                options->contentDir + "/scripts/" +
                (options->stage >= 0 ? "stage" + std::to_string(options->stage) : std::string("autoplay")) + ".txt";
        options->trace = true;
        // The player in the script agrees to the consent form and watches ads to the end.
        auto given = [&](const char* flag) {
            return std::find(options->serviceArgs.begin(), options->serviceArgs.end(), flag) !=
                   options->serviceArgs.end();
        };
        if (!given("--consent")) options->serviceArgs.insert(options->serviceArgs.end(), {"--consent", "accept"});
        if (!given("--viewer")) options->serviceArgs.insert(options->serviceArgs.end(), {"--viewer", "watch"});
        // The shipped scripts play the trail with the reward offers' gate shut: the ad
        // countdown outlasts the run (a --remote of its own opens it for a test).
        const auto& flags = options->serviceArgs;
        bool countdownGiven = false;
        for (size_t i = 0; i + 1 < flags.size(); ++i)
            if (flags[i] == "--remote" && flags[i + 1].rfind("Time_Show_Ads=", 0) == 0) countdownGiven = true;
        constexpr int kAutoplayAdCountdown = 3600;
        if (!countdownGiven) {
            options->serviceArgs.insert(options->serviceArgs.end(),
                                        {"--remote", "Time_Show_Ads=" + std::to_string(kAutoplayAdCountdown)});
            // The remote settings come a few seconds after the home screen; a stage
            // started before them would count the built-in minute and open the gate.
            if (!given("--offline")) options->continueAwaitsAdCountdown = kAutoplayAdCountdown;
        }
    }
    // Both start from a fresh installation and leave the player's own progress alone.
    if ((options->autoplay || options->stage >= 0) && !options->dataDirGiven) {
        scratch = std::filesystem::temp_directory_path() / ("horror-adventure-autoplay-" + std::to_string(::getpid()));
        std::filesystem::remove_all(scratch);
        options->dataDir = scratch.string();
    }
    // The trace follows the log itself; echoing as well would print every line twice.
    if (options->trace) eng::Trace::Enable(stdout, true);
    else eng::Log::SetEcho(true, eng::LogLevel::Info);
    const int rc = Run(*options);
    if (!scratch.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }
    return rc;
}
