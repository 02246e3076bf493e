// The pawn as a path follower's rider: its character controller and second
// capsule are switched off for the ride, the follower carries it, and the
// shapes come back on where the ride ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/path/PathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"

using namespace eng;

namespace {

constexpr float kDt = 1 / 50.0f;

class Zone : public Component {
public:
    std::vector<std::string>* log = nullptr;
    bool offOnEnter = false;
    void OnTriggerEnter(Collider& other) override {
        log->push_back(gameObject()->name + ".enter:" + other.gameObject()->name);
        if (offOnEnter) gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
    }
    void OnTriggerExit(Collider& other) override {
        log->push_back(gameObject()->name + ".exit:" + other.gameObject()->name);
    }
};

struct Ride : ::testing::Test {
    World world;
    std::vector<std::string> log;
    GameObject* pawn = nullptr;
    CharacterController* controller = nullptr;
    CapsuleCollider* capsule = nullptr;
    PathFollower* follower = nullptr;

    void SetUp() override {
        GameObject* floor = world.CreateGameObject("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {100, 1, 100};
        pawn = world.CreateGameObject("Player");
        pawn->transform()->SetPosition({0, 0.01f, 0});
        controller = pawn->AddComponent<CharacterController>();
        controller->center = {0, 1, 0};
        capsule = pawn->AddComponent<CapsuleCollider>();
        capsule->center = {0, 1, 0};
        follower = pawn->AddComponent<PathFollower>();
        follower->moveToPathStart = false;
        follower->SetSpeed(10);
    }
    Zone* AddZone(const char* name, Vector3 at) {
        GameObject* go = world.CreateGameObject(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {2, 2, 2};
        box->isTrigger = true;
        auto* z = go->AddComponent<Zone>();
        z->log = &log;
        return z;
    }
    void Shapes(bool on) {
        controller->SetEnabled(on);
        capsule->SetEnabled(on);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            controller->Move({0, -0.05f, 0});  // the motor keeps calling Move during the ride
            world.Step(kDt);
        }
    }
    size_t Count(const std::string& s) const { return size_t(std::count(log.begin(), log.end(), s)); }
};

}  // namespace

TEST_F(Ride, ShapesOffForTheRideComeBackOnWhereItEndedAndEnterTheZoneThere) {
    AddZone("Midway", {10, 1, 0});
    AddZone("Spikes", {20, 1, 20});
    // The ride starts 5 m up, far from the pawn (it jumps to the first point).
    follower->SetPoints({{0, 5, 10}, {20, 5, 10}, {20, 0.01f, 20}});
    follower->AddEndAction([&] { Shapes(true); });
    Shapes(false);
    follower->StartFollowing();
    EXPECT_NEAR(pawn->transform()->position().z, 10, 1e-4f);
    Frames(10);
    EXPECT_NEAR(pawn->transform()->position().y, 5, 1e-4f);  // Move on the switched-off controller did nothing

    Frames(200);  // 31.2 m at 10 m/s
    EXPECT_FALSE(follower->isMoving());
    EXPECT_TRUE(controller->isActiveAndEnabled());
    EXPECT_EQ(Count("Midway.enter:Player"), 0u);  // ridden past with the shapes off
    // Both shapes came back on inside the zone at the path's end: one enter for the pawn.
    EXPECT_EQ(Count("Spikes.enter:Player"), 1u);

    // The controller walks on from the end of the ride, not from where it was switched off.
    controller->Move({1, 0, 0});
    EXPECT_NEAR(pawn->transform()->position().x, 21, 1e-3f);
    EXPECT_NEAR(pawn->transform()->position().z, 20, 1e-3f);
}

TEST_F(Ride, ColliderSwitchedBackOnInsideAZoneEntersAgainEachTime) {
    // Standing in the zone: off and on again is a new enter, also for a zone that
    // switched itself off in its own enter and is switched back on.
    Zone* zone = AddZone("Zone", {0, 1, 0});
    Frames(2);
    ASSERT_EQ(Count("Zone.enter:Player"), 1u);
    for (int i = 0; i < 2; ++i) {
        Shapes(false);
        Frames(2);
        Shapes(true);
        Frames(2);
    }
    EXPECT_EQ(Count("Zone.enter:Player"), 3u);
    EXPECT_EQ(Count("Zone.exit:Player"), 0u);

    zone->offOnEnter = true;
    Shapes(false);
    Frames(1);
    Shapes(true);
    Frames(3);
    EXPECT_EQ(Count("Zone.enter:Player"), 4u);
    zone->gameObject()->GetComponent<BoxCollider>()->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(Count("Zone.enter:Player"), 5u);
}
