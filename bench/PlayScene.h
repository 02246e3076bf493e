#pragma once
// The InGame scene with Map1 loaded, in the state a run has after spawn: the
// player walking in a slow circle and the monster chasing it on the map's
// navigation mesh. Shared by the frame and render benchmarks.
#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Content.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/TargetFollower.h"
#include "engine/services/Services.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SelectionManager.h"
#include "game/player/SetCamControl.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/ScreenSteps.h"
#include "game/ui/UIManager.h"

namespace bench {

using namespace eng;
using namespace game;

inline constexpr float kFrame = 1.0f / 60.0f;

inline std::filesystem::path SourceRoot() {
    if (const char* src = std::getenv("GAME_SOURCE_DIR")) return src;
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

// The scene, the map, the pawn and the monster, in the state a run has after spawn.
struct PlayScene {
    std::filesystem::path data;
    std::unique_ptr<Services> hub;
    std::unique_ptr<World> world;
    PlayerMovement* pawn = nullptr;
    EnemyController* monster = nullptr;
    FloatingJoystick* stick = nullptr;
    float t = 0.0f;

    PlayScene() {
        data = std::filesystem::temp_directory_path() / ("game-frame-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        Application::SetPersistentDataPath(data.string());
        ServiceSettings settings;
        settings.dataDirectory = data;
        settings.platform = DevicePlatform::Other;
        settings.adsOff = true;
        hub = std::make_unique<Services>(settings);
        world = std::make_unique<World>();
        world->MakeCurrent();
        AssetDatabase::Get().SetRoot((SourceRoot() / "content").string());
        SceneManager::Of(*world).LoadScene("InGame");
        Step(2);
        Build();
        Step(5);  // the map's navigation mesh bakes, the agents take their places
    }
    ~PlayScene() {
        world.reset();
        hub->WaitForWorkers();
        hub.reset();
        std::filesystem::remove_all(data);
    }

    GameController* Controller() {
        if (GameController::ins) return GameController::ins;
        return world->CreateGameObject("GameController")->AddComponent<GameController>();
    }

    // A run of map 1 started the way Continue starts it, straight into play with the HUD shown.
    bool StartRun() {
        GameController* gc = GameController::ins;
        if (!gc || !gc->playerTemplate || !UIManager::ins) return false;
        Prefs::LEVEL = 0;
        Prefs::SAVE_LEVEL_GAME = 0;
        Prefs::SAVE_INTROGAME = 1;
        gc->LoadGame();
        EnterLoadedMap();
        pawn = gc->playerMovement.get();
        return pawn && gc->mapController;
    }

    // Without the managers and the HUD in the scene: the map and the pawn by hand.
    void StartBare() {
        GameController* gc = Controller();
        if (!Camera::main()) {
            GameObject* cam = world->CreateGameObject("MainCamera");
            cam->SetTag("MainCamera");
            cam->AddComponent<Camera>()->SetAsMain();
            gc->cameraBrain = cam->AddComponent<CameraBrain>();
        }
        GameObject* map = Instantiate(AssetDatabase::Get().Load<Template>("Map1"));
        gc->mapController = map->GetComponent<MapController>();
        Vector3 spawn{0, 0.1f, -6};
        MapController* mc = gc->mapController.get();
        if (mc && !mc->posLoadPlayerGame.empty() && mc->posLoadPlayerGame[0])
            spawn = mc->posLoadPlayerGame[0]->position();
        GameObject* player = Instantiate(AssetDatabase::Get().Load<Template>("Player"), spawn, Quaternion::identity());
        pawn = player->GetComponent<PlayerMovement>();
        pawn->velocity = {0, -40, 0};
        pawn->speed = 15.0f;
        gc->playerMovement = pawn;
        world->CreateGameObject("Selection")->AddComponent<SelectionManager>();
        gc->inGame = true;
    }

    void Build() {
        if (!StartRun()) StartBare();
        GameController* gc = GameController::ins;
        GameObject* map = gc->mapController->gameObject();
        if (!map->GetComponent<NavMeshSurface>()) map->AddComponent<NavMeshSurface>();
        if (pawn->joystick) {
            stick = pawn->joystick.get();
        } else {
            stick = world->CreateGameObject("Stick")->AddComponent<FloatingJoystick>();
            pawn->joystick = stick;
        }

        const Vector3 spawn = pawn->transform()->position();
        GameObject* enemyRoot = Instantiate(AssetDatabase::Get().Load<Template>("PatrollingMonster"),
                                            spawn + Vector3{0, 0, 8}, Quaternion::identity());
        enemyRoot->transform()->SetParent(map->transform());
        monster = enemyRoot->GetComponentInChildren<EnemyController>();
        monster->monsterName = MonsterName::CHASE;
        // The chase goes on for the whole run; the kill is held off so the frame stays a play frame.
        monster->isEndGame = true;
        gc->mapController->enemyController = monster;
    }

    void Step(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Frame() {
        // A circle of about 2.5 units keeps the pawn on the floor and the chaser re-planning.
        t += kFrame;
        if (stick) stick->input = Vector2{std::sin(t * 6.0f), std::cos(t * 6.0f)};
        hub->Tick(kFrame);
        world->Step(kFrame);
    }
};

}  // namespace bench
