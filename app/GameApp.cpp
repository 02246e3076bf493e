#include "app/GameApp.h"

#include <filesystem>

#include "engine/content/SceneManager.h"
#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace app {

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() = default;

bool GameApp::Boot(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) {
        error = "cannot create the data folder " + options_.dataDir + ": " + ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(options_.contentDir, ec)) {
        error = "no content folder at " + options_.contentDir;
        return false;
    }
    eng::Application::SetPersistentDataPath(options_.dataDir);
    eng::AssetDatabase::Get().SetRoot(options_.contentDir);
    // The ad manager of the start-up scene reaches the SDKs as it is created.
    eng::ServiceSettings settings = eng::ServiceSettings::Load(options_.dataDir);
    const auto flags = settings.ApplyCommandLine(options_.serviceArgs);
    if (!flags.errors.empty()) {
        error = flags.errors.front();
        return false;
    }
    services_ = std::make_unique<eng::Services>(std::move(settings));
    world_ = std::make_unique<eng::World>();
    world_->random().Seed(options_.seed);
    if (!eng::SceneManager::Of(*world_).LoadScene("Loading")) {
        error = "the start-up scene \"Loading\" could not be loaded (see the errors above)";
        return false;
    }
    return true;
}

void GameApp::Frame(float dt) {
    // SDK callbacks are queued by the tick and delivered by the world's drain
    // at the start of the same frame.
    services_->Tick(dt);
    world_->Step(dt);
}

bool GameApp::wantsToQuit() const { return eng::Application::quitRequested(); }

}  // namespace app
