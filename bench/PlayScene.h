#pragma once
// The InGame scene with Map1 in play at stage 0, continued the way Continue
// starts it, with the key door open as after the key: the pawn walks a long route through the
// start room, the key door and the playroom, looking where it goes, and one
// or more monsters chase it from the far ends of the stage on the map's
// navigation mesh. The kill is held off so every frame stays a play frame.
// Shared by the frame and render benchmarks.
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Content.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/TargetFollower.h"
#include "engine/services/Services.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/mechanisms/ButtonDoor.h"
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
inline const Vector3 kPlayroomDoor{0, 0.1f, -11};

inline std::filesystem::path SourceRoot() {
    if (const char* src = std::getenv("GAME_SOURCE_DIR")) return src;
    return BENCH_SOURCE_DIR;
}

struct PlayOptions {
    int monsters = 1;
    int stage = 0;
};

// Stage 0's floor, the way a player crosses it: back through the key door into
// the start room, then the playroom's corners under the ledges. Far apart, so
// every leg is a long walk and the chasers replan through the door.
inline const std::vector<Vector3>& RouteGoals() {
    static const std::vector<Vector3> goals{{0, 0.1f, -24},    {-3.5f, 0.1f, -17}, {0, 0.1f, -10}, {-9, 0.1f, -5},
                                            {-8, 0.1f, 10},    {4, 0.1f, 15},      {9, 0.1f, -10}, {3, 0.1f, -12},
                                            {3.5f, 0.1f, -26}, {0, 0.1f, -11}};
    return goals;
}

// Where chasers wait: the stage's far ends, each at least a room away from the door.
inline const std::vector<Vector3>& SpawnPoints() {
    static const std::vector<Vector3> points{{-8, 0.1f, 8}, {8, 0.1f, 12},   {-9, 0.1f, -12}, {9, 0.1f, -12},
                                             {0, 0.1f, 3},  {-4, 0.1f, -27}, {4, 0.1f, -27}};
    return points;
}

// The scene, the map, the pawn and the monsters, in the state a run has after spawn.
struct PlayScene {
    std::filesystem::path data;
    std::unique_ptr<Services> hub;
    std::unique_ptr<World> world;
    PlayerMovement* pawn = nullptr;
    std::vector<EnemyController*> monsters;
    FloatingJoystick* stick = nullptr;
    PlayOptions options;

    // The walk: the current goal, the path to it and how far along it the pawn is.
    size_t goal = 0;
    std::vector<Vector3> path;
    size_t corner = 0;
    Vector3 lastPos;
    float stuckFor = 0.0f;
    Vector3 stuckFrom;
    int goalsReached = 0;
    int catches = 0;
    double walked = 0.0;

    explicit PlayScene(PlayOptions o = {}) : options(o) {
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
        Step(5);  // the agents take their places on the mesh
        lastPos = pawn->transform()->position();
        Plan();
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
        Prefs::SAVE_LEVEL_GAME = options.stage;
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
        std::string error;
        GameObject* map = Instantiate(AssetDatabase::Get().Load<Template>("Map1", &error));
        if (!map) {
            std::fprintf(stderr, "Map1 did not load from %s: %s\n", AssetDatabase::Get().root().c_str(), error.c_str());
            std::exit(1);
        }
        gc->mapController = map->GetComponent<MapController>();
        GameObject* player =
            Instantiate(AssetDatabase::Get().Load<Template>("Player"), kPlayroomDoor, Quaternion::identity());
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
        if (!Surface()) map->AddComponent<NavMeshSurface>();
        if (pawn->joystick) {
            stick = pawn->joystick.get();
        } else {
            stick = world->CreateGameObject("Stick")->AddComponent<FloatingJoystick>();
            pawn->joystick = stick;
        }
        const auto tpl = AssetDatabase::Get().Load<Template>("PatrollingMonster");
        const auto& spawns = SpawnPoints();
        for (int i = 0; i < options.monsters; ++i) {
            // Crowds of chasers share the far spots, each a little apart from the last.
            const float ring = 0.9f * float(i / int(spawns.size()));
            const float angle = 2.4f * float(i);
            const Vector3 at =
                spawns[size_t(i) % spawns.size()] + Vector3{ring * std::cos(angle), 0, ring * std::sin(angle)};
            GameObject* root = Instantiate(tpl, at, Quaternion::identity());
            root->transform()->SetParent(map->transform());
            EnemyController* m = root->GetComponentInChildren<EnemyController>();
            m->monsterName = MonsterName::CHASE;
            m->isEndGame = true;  // the chase goes on for the whole run
            monsters.push_back(m);
        }
        if (!monsters.empty()) gc->mapController->enemyController = monsters.front();
        OpenKeyDoor(map->transform());
        // On from the playroom door (checkpoint 1), out of the arrival cabin.
        pawn->transform()->SetPosition(kPlayroomDoor);
    }

    // The run stands where the player has used the key: the key door is open.
    static bool OpenKeyDoor(Transform* t) {
        if (t->gameObject()->name == "KeyDoor") {
            if (auto* door = t->gameObject()->GetComponentInChildren<ButtonDoor>()) door->MoveDoor();
            return true;
        }
        for (Transform* child : t->children())
            if (OpenKeyDoor(child)) return true;
        return false;
    }

    // The stage's own mesh, where each stage root carries one; else the map's.
    NavMeshSurface* Surface() const {
        GameController* gc = GameController::ins;
        if (!gc || !gc->mapController) return nullptr;
        MapController* mc = gc->mapController.get();
        const auto stage = size_t(options.stage);
        if (stage < mc->mapActive.size() && mc->mapActive[stage])
            if (auto* s = mc->mapActive[stage]->GetComponent<NavMeshSurface>()) return s;
        return mc->gameObject()->GetComponent<NavMeshSurface>();
    }
    const NavMesh* Mesh() const {
        NavMeshSurface* s = Surface();
        return s && s->baked() ? &s->mesh() : nullptr;
    }

    void Plan() {
        path.clear();
        corner = 0;
        stuckFor = 0.0f;
        stuckFrom = pawn->transform()->position();
        if (const NavMesh* mesh = Mesh()) mesh->FindPath(pawn->transform()->position(), RouteGoals()[goal], path);
        if (path.size() > 1) corner = 1;
    }
    void NextGoal() {
        goal = (goal + 1) % RouteGoals().size();
        Plan();
    }

    // The stick pushed forward and the look turned toward the next corner, the
    // way a player walks; a pawn held up by a ledge or a chaser takes the next goal.
    void Steer(float dt) {
        const Vector3 p = pawn->transform()->position();
        const Vector3 moved = p - lastPos;
        walked += Vector2{moved.x, moved.z}.magnitude();
        lastPos = p;
        while (corner < path.size() && Vector2{path[corner].x - p.x, path[corner].z - p.z}.magnitude() < 0.7f) ++corner;
        if (corner >= path.size()) {
            ++goalsReached;
            NextGoal();
            return;
        }
        // Less than half a metre in two seconds is held up (a ledge's edge, a
        // crowd of chasers in a doorway): the walk goes on to the next goal.
        stuckFor += dt;
        if (stuckFor > 2.0f) {
            const bool held = Vector2{p.x - stuckFrom.x, p.z - stuckFrom.z}.magnitude() < 0.5f;
            stuckFor = 0.0f;
            stuckFrom = p;
            if (held) {
                NextGoal();
                return;
            }
        }
        const Vector3 to = path[corner] - p;
        const float yaw = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
        float along = 1.0f;
        if (SetCamControl* look = pawn->setCamControl.get()) {
            const float turn = Mathf::DeltaAngle(look->tempCamTarget.y, yaw);
            look->tempCamTarget.y += std::clamp(turn, -240.0f * dt, 240.0f * dt);
            look->tempCamTarget.x = 8.0f;
            along = std::fabs(turn) > 60.0f ? 0.3f : 1.0f;  // turn on the spot at a sharp corner
        }
        if (stick) stick->input = Vector2{0.0f, along};
    }

    // With the kill held off a chaser would sit on the pawn and hem it in: a
    // catch sends it back to the far end of the stage, so the chase stays long.
    void SendBackCatchers() {
        const Vector3 p = pawn->transform()->position();
        for (size_t i = 0; i < monsters.size(); ++i) {
            EnemyController* m = monsters[i];
            if (!m->pathAgent || Vector3::Distance(m->transform()->position(), p) > 1.5f) continue;
            const auto& spawns = SpawnPoints();
            Vector3 far = spawns[0];
            for (const Vector3& s : spawns)
                if (Vector3::Distance(s, p) > Vector3::Distance(far, p)) far = s;
            const float angle = 2.4f * float(i);
            m->pathAgent->Teleport(far + Vector3{0.6f * std::cos(angle), 0, 0.6f * std::sin(angle)});
            ++catches;
        }
    }

    void Step(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Frame() {
        if (pawn && !path.empty()) Steer(kFrame);
        if (pawn) SendBackCatchers();
        hub->Tick(kFrame);
        world->Step(kFrame);
    }

    float NearestChaser() const {
        float best = 1e9f;
        for (const EnemyController* m : monsters)
            best = std::min(best, Vector3::Distance(m->transform()->position(), pawn->transform()->position()));
        return best;
    }
    int MonstersOnMesh() const {
        int n = 0;
        for (const EnemyController* m : monsters) n += m->pathAgent && m->pathAgent->isOnNavMesh() ? 1 : 0;
        return n;
    }
};

}  // namespace bench
