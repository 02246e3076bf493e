/*
 * Brings a run up in dependency order and then advances it frame by frame. Boot settles the
 * folders, the optional stage profile and the service settings before it creates the services and
 * the world, and loads the first scene last, since that scene already uses all of them. Frame
 * ticks the services, steps the world and, for a stage run, keeps trying Continue until it has
 * been pressed.
 */
#include "app/GameApp.h"

#include <filesystem>

#include "app/StageStart.h"

#include "app/SdkProviders.h"
#include "engine/EngineSystems.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/services/Services.h"

namespace app {
namespace {

// Level geometry can name a mesh asset for its collider: the physics get the
// same triangles the renderer draws.
void ShareMeshesWithPhysics() {
    // Each call copies the rest-pose triangles into a new object, so the physics data does not
    // depend on the render mesh staying loaded. A name that loads no mesh yields null.
    eng::MeshCollider::SetMeshSource(
        [](const eng::GameObject&, const std::string& name) -> std::shared_ptr<const eng::TriangleMeshData> {
            auto mesh = eng::AssetDatabase::Get().Load<eng::Mesh>(name);
            if (!mesh) return nullptr;
            auto tri = std::make_shared<eng::TriangleMeshData>();
            mesh->RestTriangles(tri->vertices, tri->indices);
            return tri;
        });
}

}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)) {}

// Defined here because the header only forward-declares Services, and unique_ptr needs the
// complete type to delete it.
GameApp::~GameApp() = default;

// The first failure ends the start and leaves its message in error. The world may not exist by
// then, so world() must not be used after a false result.
bool GameApp::Boot(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    // A folder that already exists sets no error code, so later runs pass here.
    if (ec) {
        error = "cannot create the data folder " + options_.dataDir + ": " + ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(options_.contentDir, ec)) {
        error = "no content folder at " + options_.contentDir;
        return false;
    }
    eng::Application::SetPersistentDataPath(options_.dataDir);
    if (options_.stage >= 0) {
        // Comes after the data path is set, because the profile is written to this run's data
        // folder.
        PrepareStageProfile(options_.stage);
        continuePending_ = true;
    }
    eng::AssetDatabase::Get().SetRoot(options_.contentDir);
    ShareMeshesWithPhysics();
    // The ad manager of the start-up scene reaches the SDKs as it is created.
    eng::ServiceSettings settings = eng::ServiceSettings::Load(options_.dataDir);
    // Flags go on top of the loaded settings, so they hold for this run.
    const auto flags = settings.ApplyCommandLine(options_.serviceArgs);
    if (!flags.errors.empty()) {
        error = flags.errors.front();
        return false;
    }
    const eng::ServiceProviders providers = GameSdkProviders();
    // Has to look at the settings before they are moved into the services below.
    if (const auto unknown = providers.Unknown(settings); !unknown.empty()) {
        error = unknown.front();
        return false;
    }
    services_ = std::make_unique<eng::Services>(std::move(settings), providers);
    world_ = std::make_unique<eng::World>();
    world_->MakeCurrent();
    eng::StartEngineSystems(*world_);
    // Seeded before the scene loads, so that any random numbers drawn while loading also follow
    // the seed.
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
    // Runs after the step, so it sees the home screen as this frame left it. Once it succeeds, the
    // flag drops and Continue is not pressed again.
    if (continuePending_ && ContinueFromHome(options_.continueAwaitsAdCountdown, homeFrames_)) continuePending_ = false;
}

bool GameApp::wantsToQuit() const { return eng::Application::quitRequested(); }

}  // namespace app
