#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/TargetFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/Vectors.h"

using namespace eng;

namespace {

constexpr float kDt = 1 / 60.0f;

bool NearWall(Vector3 p, float margin) {
    const float dx = std::max(0.0f, std::fabs(p.x) - 5);
    const float dz = std::max(0.0f, std::fabs(p.z) - 0.5f);
    return dx * dx + dz * dz < margin * margin;
}

// A map of box colliders: 20 x 20 floor, a wall across the middle (x -5..5 at
// z 0), and at the wall's west end a crate marked to stay out of the bake.
struct NavOnMap : ::testing::Test {
    World world;
    GameObject* root = nullptr;
    NavMeshSurface* surface = nullptr;

    void SetUp() override {
        world.MakeCurrent();
        root = world.CreateGameObject("Map");
        surface = root->AddComponent<NavMeshSurface>();
        AddBox("Floor", {0, -0.5f, 0}, {10, 0.5f, 10});
        AddBox("Wall", {0, 2, 0}, {5, 2, 0.5f});
        AddBox("Crate", {-7.5f, 1, 0}, {2.5f, 1, 0.5f})->AddComponent<NavMeshModifier>();
    }
    GameObject* AddBox(const char* name, Vector3 center, Vector3 half) {
        GameObject* go = world.CreateGameObject(name, root->transform());
        go->transform()->SetPosition(center);
        go->AddComponent<BoxCollider>()->size = half * 2;
        return go;
    }
    GameObject* Spawn(const char* name, Vector3 at) {
        GameObject* go = world.CreateGameObject(name, root->transform());
        go->transform()->SetPosition(at);
        return go;
    }
    template <class Pred>
    int StepUntil(Pred done, int maxFrames = 1200) {
        int n = 0;
        for (; n < maxFrames && !done(); ++n) world.Step(kDt);
        return n;
    }
};

}  // namespace

TEST_F(NavOnMap, AgentWalksRoundTheWallToItsDestination) {
    GameObject* monster = Spawn("Monster", {-1, 0, -6});
    auto* agent = monster->AddComponent<NavMeshAgent>();
    agent->speed = 4;
    agent->stoppingDistance = 0.5f;
    // Set before the map's first frame: kept until the mesh is baked and the agent placed.
    EXPECT_TRUE(agent->SetDestination({-1, 0, 6}));
    EXPECT_FALSE(agent->isOnNavMesh());
    world.Step(kDt);
    ASSERT_TRUE(surface->baked());
    ASSERT_TRUE(agent->isOnNavMesh());

    bool clear = true;
    int frames = StepUntil([&] {
        clear = clear && !NearWall(monster->transform()->position(), 0.2f);
        return Flat(monster->transform()->position(), {-1, 0, 6}) <= 0.55f && agent->velocity().magnitude() < 0.01f;
    });
    EXPECT_TRUE(clear);
    EXPECT_LE(Flat(monster->transform()->position(), {-1, 0, 6}), 0.55f);
    EXPECT_LT(agent->remainingDistance(), 0.55f);
    // Walking round takes longer than the straight 12 m would.
    EXPECT_GT(frames, static_cast<int>(12 / 4.0f / kDt));
}

TEST_F(NavOnMap, OnlyStaticSolidCollidersBlock) {
    // None of these may carve a hole: an agent's own collider, a trigger zone, a
    // door carried by a rigid body, the pawn's second shape beside its character
    // controller, and the crate the modifier leaves out.
    GameObject* parked = Spawn("Parked", {3, 0, 3});
    parked->AddComponent<BoxCollider>()->size = {2, 2, 2};
    parked->AddComponent<NavMeshAgent>();
    auto* zone = AddBox("Zone", {-3, 1, 5}, {1, 1, 1})->GetComponent<BoxCollider>();
    zone->isTrigger = true;
    AddBox("Door", {3, 1, -5}, {1, 1, 1})->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* pawn = AddBox("Pawn", {7, 1, 7}, {0.5f, 1, 0.5f});
    pawn->AddComponent<CharacterController>();
    AddBox("Pillar", {-3, 3, -5}, {1, 3, 1});  // the one that does block
    world.Step(kDt);
    for (Vector3 free :
         {Vector3{3, 0, 3}, Vector3{-3, 0, 5}, Vector3{3, 0, -5}, Vector3{7, 0, 7}, Vector3{-7.5f, 0, 0}}) {
        Vector3 on;
        ASSERT_TRUE(surface->mesh().SamplePosition(free, on));
        EXPECT_LT(Flat(on, free), 0.05f) << free.x << "," << free.z;
    }
    Vector3 on;
    ASSERT_TRUE(surface->mesh().SamplePosition({-3, 0, -5}, on));
    EXPECT_GT(Flat(on, {-3, 0, -5}), 1.0f);
}

TEST_F(NavOnMap, DisabledAgentStaysAndIsPlacedAnewWhereItWasMoved) {
    GameObject* go = Spawn("Jester", {-8, 0, -8});
    auto* agent = go->AddComponent<NavMeshAgent>();
    world.Step(kDt);
    ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
    // Paused (time scale 0): nobody walks.
    world.clock().timeScale = 0;
    StepUntil([] { return false; }, 20);
    EXPECT_LT(Flat(go->transform()->position(), {-8, 0, -8}), 1e-4f);
    world.clock().timeScale = 1;
    StepUntil([] { return false; }, 20);
    agent->SetEnabled(false);
    const Vector3 held = go->transform()->position();
    EXPECT_FALSE(agent->SetDestination({-8, 0, 8}));  // no-op while disabled
    StepUntil([] { return false; }, 60);
    EXPECT_LT(Flat(go->transform()->position(), held), 1e-4f);

    // Disable, move, enable: the agent goes on from the new spot to its old goal.
    go->transform()->SetPosition({6, 0, 6});
    agent->SetEnabled(true);
    EXPECT_LT(Flat(go->transform()->position(), {6, 0, 6}), 0.05f);
    world.Step(kDt);
    EXPECT_LT(Flat(go->transform()->position(), {6, 0, 6}), 0.2f);
    StepUntil([&] { return Flat(go->transform()->position(), {8, 0, -8}) < 0.1f; });
    EXPECT_LT(Flat(go->transform()->position(), {8, 0, -8}), 0.1f);

    // A transform write on an enabled agent places it there as well.
    go->transform()->SetPosition({-6, 0, 8});
    world.Step(kDt);
    EXPECT_LT(Flat(go->transform()->position(), {-6, 0, 8}), 0.2f);

    // Written far off the mesh it stays put, off the mesh, until written back near it.
    go->transform()->SetPosition({40, 0, 40});
    StepUntil([] { return false; }, 30);
    EXPECT_LT(Flat(go->transform()->position(), {40, 0, 40}), 1e-4f);
    EXPECT_FALSE(agent->isOnNavMesh());
    go->transform()->SetPosition({-6, 0, -6});
    world.Step(kDt);
    EXPECT_TRUE(agent->isOnNavMesh());
    StepUntil([&] { return Flat(go->transform()->position(), {8, 0, -8}) < 0.1f; });
    EXPECT_LT(Flat(go->transform()->position(), {8, 0, -8}), 0.1f);
}

TEST_F(NavOnMap, PathFollowerCatchesATargetMovingRoundTheWallAndHoldsWhenTold) {
    GameObject* player = Spawn("Player", {-8, 0, -3});
    GameObject* monster = Spawn("Monster", {0, 0, -8});
    auto* ai = monster->AddComponent<PathAgent>();
    ai->maxSpeed = 5;
    ai->endReachedDistance = 1;
    auto* setter = monster->AddComponent<TargetFollower>();
    setter->target = Ref<Transform>(player->transform());
    bool clear = true;
    int frames = StepUntil([&] {
        Vector3 p = player->transform()->position();
        p.z = std::min(8.0f, p.z + 2.0f * kDt);  // the player flees past the wall, slower than the monster
        player->transform()->SetPosition(p);
        clear = clear && !NearWall(monster->transform()->position(), 0.2f);
        return Flat(monster->transform()->position(), p) < 1.2f;
    });
    EXPECT_LT(frames, 1200);
    EXPECT_TRUE(clear);

    // canMove false holds it; both off stops it where it is even as the target moves.
    ai->canMove = false;
    player->transform()->SetPosition({8, 0, 8});
    StepUntil([] { return false; }, 30);
    const Vector3 held = monster->transform()->position();
    StepUntil([] { return false; }, 30);
    EXPECT_LT(Flat(monster->transform()->position(), held), 1e-3f);
    ai->canMove = true;
    ai->SetEnabled(false);
    setter->SetEnabled(false);
    StepUntil([] { return false; }, 60);
    EXPECT_LT(Flat(monster->transform()->position(), held), 1e-3f);
}

// A map as content describes it: the bake, the colliders and both agent kinds
// come to life from a template, with their editor-set fields.
TEST(NavContent, MapTemplateBakesOnItsFirstFrameAndAgentsUseTheirFields) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("nav-content-" + std::to_string(::getpid()));
    fs::create_directories(root / "templates");
    std::ofstream(root / "templates" / "Arena.json") << R"({
      "name": "Arena",
      "components": [ {"type": "NavMeshSurface", "cellSize": 0.25, "agentRadius": 0.5} ],
      "children": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [ {"type": "BoxCollider", "size": [20, 1, 20]} ]},
        {"name": "Wall", "position": [0, 2, 0], "components": [ {"type": "BoxCollider", "size": [10, 4, 1]} ]},
        {"name": "Player", "id": "player", "position": [-6, 0, 6]},
        {"name": "Chaser", "position": [-6, 0, -6], "components": [
          {"type": "PathAgent", "maxSpeed": 6, "endReachedDistance": 1},
          {"type": "TargetFollower", "target": "@player"} ]},
        {"name": "Jester", "position": [6, 0, -6], "components": [
          {"type": "NavMeshAgent", "speed": 2, "stoppingDistance": 0.25, "isStopped": true} ]}
      ]
    })";
    AssetDatabase& db = AssetDatabase::Get();
    const std::string oldRoot = db.root();
    db.SetRoot(root.string());
    World world;
    world.MakeCurrent();
    GameObject* arena = Instantiate(db.Load<Template>("Arena"));
    ASSERT_TRUE(arena);
    auto* surface = arena->GetComponent<NavMeshSurface>();
    ASSERT_TRUE(surface);
    EXPECT_FLOAT_EQ(surface->agentRadius, 0.5f);
    EXPECT_FALSE(surface->baked());  // not while the tree is being built
    auto* jester = arena->transform()->Find("Jester")->gameObject()->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(jester);
    EXPECT_FLOAT_EQ(jester->speed, 2);
    EXPECT_TRUE(jester->isStopped);
    Transform* chaser = arena->transform()->Find("Chaser");
    for (int i = 0; i < 300; ++i) world.Step(kDt);
    EXPECT_TRUE(surface->baked());
    // 12 m apart with the wall between: 5 s at 6 m/s is plenty, going round it.
    EXPECT_LT(Flat(chaser->position(), {-6, 0, 6}), 1.3f);
    EXPECT_LT(Flat(arena->transform()->Find("Jester")->position(), {6, 0, -6}), 0.01f);  // stopped
    db.SetRoot(oldRoot);
    fs::remove_all(root);
}
