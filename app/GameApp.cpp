#include "app/GameApp.h"

#include <filesystem>

#include "engine/content/SceneManager.h"
#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"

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
    world_ = std::make_unique<eng::World>();
    world_->random().Seed(options_.seed);
    if (!eng::SceneManager::Of(*world_).LoadScene("Loading")) {
        error = "the start-up scene \"Loading\" could not be loaded (see the errors above)";
        return false;
    }
    return true;
}

void GameApp::Frame(float dt) { world_->Step(dt); }

bool GameApp::wantsToQuit() const { return eng::Application::quitRequested(); }

}  // namespace app
