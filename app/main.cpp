// The game executable: a window where there is a display, a headless run
// otherwise (or when asked), and the content validator.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Options.h"
#include "engine/content/Content.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"

namespace {

constexpr long kDefaultHeadlessFrames = 600;  // ten seconds of play when no length is asked for

int Validate(const app::Options& o) {
    eng::AssetDatabase::Get().SetRoot(o.contentDir);
    const auto errors = eng::ContentLoader::ValidateAll();
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "%zu content error(s)\n", errors.size());
        return 1;
    }
    std::printf("content is valid: %zu scenes, %zu templates\n", eng::ContentLoader::SceneNames().size(),
                eng::ContentLoader::TemplateNames().size());
    return 0;
}

int RunHeadless(app::GameApp& game) {
    const long frames = game.options().frames >= 0 ? game.options().frames : kDefaultHeadlessFrames;
    const float dt = 1.0f / 60.0f;  // a fixed step keeps headless runs repeatable
    for (long f = 0; f < frames && !game.wantsToQuit(); ++f) game.Frame(dt);
    eng::Log::Info("Headless run ended after " + std::to_string(game.world().clock().frameCount) +
                   " frames in scene \"" + eng::SceneManager::Of(game.world()).activeSceneName() + "\"");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n\n%s", error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::Usage().c_str());
        return 0;
    }
    if (options->validate) return Validate(*options);

    eng::Log::SetEcho(true, options->trace ? eng::LogLevel::Debug : eng::LogLevel::Info);
    app::GameApp game(*options);
    if (!game.Boot(error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 1;
    }
    return RunHeadless(game);
}
