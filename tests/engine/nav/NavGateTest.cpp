#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavGate.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/Vectors.h"

using namespace eng;

namespace {

constexpr float kDt = 1 / 60.0f;

// A 20 x 20 room cut in two by a wall along z 0 whose only doorway (x -1.25..1.25)
// holds a door leaf marked as a gate.
struct GatedRoom : ::testing::Test {
    World world;
    GameObject* root = nullptr;
    NavMeshSurface* surface = nullptr;
    GameObject* door = nullptr;
    GameObject* leaf = nullptr;

    void SetUp() override {
        root = world.CreateGameObject("Map");
        surface = root->AddComponent<NavMeshSurface>();
        AddBox("Floor", root, {0, -0.5f, 0}, {10, 0.5f, 10});
        AddBox("WallWest", root, {-5.625f, 2, 0}, {4.375f, 2, 0.25f});
        AddBox("WallEast", root, {5.625f, 2, 0}, {4.375f, 2, 0.25f});
        door = world.CreateGameObject("Door", root->transform());
        door->AddComponent<NavGate>();
        leaf = AddBox("Leaf", door, {0, 1.25f, 0}, {1.25f, 1.25f, 0.1f});
    }
    GameObject* AddBox(const char* name, GameObject* parent, Vector3 center, Vector3 half) {
        GameObject* go = world.CreateGameObject(name, parent->transform());
        go->transform()->SetPosition(center);
        go->AddComponent<BoxCollider>()->size = half * 2;
        return go;
    }
    bool Through() {
        std::vector<Vector3> corners;
        bool complete = false;
        return surface->mesh().FindPath({0, 0, -6}, {0, 0, 6}, corners, &complete) && complete;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
};

}  // namespace

TEST_F(GatedRoom, AgentWaitsAtTheShutDoorGoesThroughWhenItOpensAndIsStoppedWhenItShuts) {
    GameObject* monster = world.CreateGameObject("Monster", root->transform());
    monster->transform()->SetPosition({0, 0, -6});
    auto* agent = monster->AddComponent<NavMeshAgent>();
    agent->speed = 4;
    agent->radius = 0.4f;
    agent->stoppingDistance = 0.3f;
    world.Step(kDt);
    ASSERT_TRUE(surface->baked());
    ASSERT_FALSE(surface->mesh().gatePolygons().empty());
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));

    // Shut: it walks up to the door and waits there.
    Steps(240);
    Vector3 p = monster->transform()->position();
    EXPECT_LT(p.z, -0.3f);
    EXPECT_LT(Flat(p, {0, 0, 0}), 1.5f);

    // The leaf slides into the wall: the waiting agent, whose goal never moved, goes on.
    leaf->transform()->SetPosition({2.6f, 1.25f, 0});
    Steps(240);
    EXPECT_LT(Flat(monster->transform()->position(), {0, 0, 6}), 0.5f);

    // Back south; the door shuts while it is on its way: it stops on the north side.
    ASSERT_TRUE(agent->SetDestination({0, 0, -6}));
    Steps(20);
    ASSERT_GT(monster->transform()->position().z, 1.5f);
    leaf->transform()->SetPosition({0, 1.25f, 0});
    Steps(300);
    p = monster->transform()->position();
    EXPECT_GT(p.z, 0.3f);
    EXPECT_LT(Flat(p, {0, 0, 0}), 1.5f);
}

TEST_F(GatedRoom, EveryWayOfOpeningOpensAndUndoingItShuts) {
    struct Way {
        const char* name;
        std::function<void(bool open)> apply;
    };
    const std::vector<Way> ways = {
        {"slid aside",
         [&](bool open) {
             leaf->transform()->SetPosition({open ? 2.6f : 0.0f, 1.25f, 0});
         }},
        {"lowered into the floor",
         [&](bool open) {
             leaf->transform()->SetPosition({0, open ? -1.35f : 1.25f, 0});
         }},
        {"lifted over heads",
         [&](bool open) {
             leaf->transform()->SetPosition({0, open ? 4.4f : 1.25f, 0});
         }},
        {"collider off", [&](bool open) { leaf->GetComponent<BoxCollider>()->SetEnabled(!open); }},
        {"leaf hidden", [&](bool open) { leaf->SetActive(!open); }},
        {"gate hidden", [&](bool open) { door->SetActive(!open); }},
    };
    world.Step(kDt);
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        EXPECT_FALSE(Through());
        w.apply(true);
        world.Step(kDt);
        EXPECT_TRUE(Through());
        w.apply(false);
        world.Step(kDt);
        EXPECT_FALSE(Through());
    }
    // Off the gate's footprint nothing changed: the walls still hold, the way
    // round goes by the doorway (12 m straight, 20 m by the door).
    leaf->SetActive(false);
    world.Step(kDt);
    std::vector<Vector3> corners;
    bool complete = false;
    ASSERT_TRUE(surface->mesh().FindPath({-8, 0, -6}, {-8, 0, 6}, corners, &complete));
    EXPECT_TRUE(complete);
    EXPECT_GT(NavMesh::PathLength(corners), 18.0f);
}

TEST_F(GatedRoom, AGateHiddenAtTheBakeShutsTheWayWhenShown) {
    door->SetActive(false);
    world.Step(kDt);
    ASSERT_TRUE(surface->baked());
    EXPECT_TRUE(Through());
    door->SetActive(true);
    world.Step(kDt);
    EXPECT_FALSE(Through());
    // The nearest an agent behind it gets to the far side is the door's near face.
    std::vector<Vector3> corners;
    ASSERT_TRUE(surface->mesh().FindPath({0, 0, -6}, {0, 0, 3}, corners));
    EXPECT_LT(corners.back().z, -0.3f);
    EXPECT_GT(corners.back().z, -1.2f);
}
