// Player trigger zones: the fall zone, the carriers, the launch pad, the speed
// strips and the loose objects that fly off when bumped.
#include <cmath>

#include "PlayRig.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/AddForce.h"
#include "game/player/AddParentPlayer.h"
#include "game/player/BoxFlyPlayer.h"
#include "game/player/BoxSpeedPlayer.h"
#include "game/player/DeadZone.h"

using namespace playtest;

namespace {

// Builds a trigger box with the component Z on it. The collider is set up as a trigger with its
// final size before Z is added and construction finishes.
template <class Z>
Z* Zone(PlayRig& r, const std::string& name, Vector3 at, Vector3 size) {
    GameObject* go = r.Obj(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    Z* zone = go->AddComponent<Z>();
    r.w().FinishConstruction(go);
    return zone;
}

// Walks the pawn by `delta` over `seconds`, through its controller, while it lives.
void Walk(PlayRig& r, Ref<PlayerMovement> pm, Vector3 delta, float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame count; a quotient just below a whole
    // number would otherwise lose a frame.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    // pm is a Ref, which turns false when the pawn is destroyed, so a walk into the fall zone ends
    // there instead of touching a dead object.
    for (int i = 0; i < frames && pm; ++i) {
        // Each frame gets an equal share, so the shares add up to delta for whatever number of
        // frames was computed.
        pm->controller->Move(delta * (1.0f / static_cast<float>(frames)));
        r.Frames(1);
    }
}

MapController* AddMap(PlayRig& r) {
    GameObject* go = r.Obj("Map1");
    auto* map = go->AddComponent<MapController>();
    r.w().FinishConstruction(go);
    r.gc->mapController = map;
    return map;
}

}  // namespace

TEST(DeadZone, ThePlayerFallingInLosesTheRunAndSwitchesTheMapOff) {
    PlayRig r("deadzone");
    MapController* map = AddMap(r);
    r.gc->inGame = true;
    r.hud->gameObject()->SetActive(true);
    PlayerMovement* pm = r.Pawn({0, 0, 0});
    // The pit covers z 5 to 7, so the 6 m walk below ends in its middle.
    DeadZone* zone = Zone<DeadZone>(r, "Pit", {0, 1, 6}, {4, 2, 2});

    GameObject* crate = r.Obj("Crate");
    crate->SetTag("Enemy");
    auto* body = crate->AddComponent<BoxCollider>();
    r.w().FinishConstruction(crate);
    // The handler is called directly with the crate's collider, so the crate need not be moved
    // into the pit.
    zone->OnTriggerEnter(*body);
    EXPECT_TRUE(r.gc->inGame) << "only the player dies here";

    Walk(r, pm, {0, 0, 6}, 1.0f);
    EXPECT_FALSE(r.gc->inGame);
    EXPECT_FALSE(map->gameObject()->activeSelf());
    EXPECT_TRUE(r.ui->loseUI->gameObject()->activeSelf());
    EXPECT_FALSE(r.gc->playerMovement) << "the lose screen took the HUD and the pawn away";
}

TEST(AddParentPlayer, ThePawnRidesTheCarrierWalksOnItAndLeavesItStraight) {
    PlayRig r("carrier");
    GameObject* cloud = r.Obj("Cloud");
    cloud->transform()->SetPosition({0, 0, 0});
    r.w().FinishConstruction(cloud);
    auto* zone = Zone<AddParentPlayer>(r, "CloudZone", {0, 1, 0}, {4, 2, 4});
    // Parenting makes the zone travel with the cloud. The cloud is still at the origin and
    // unturned, so the zone's offset of 1 up is the same before and after.
    zone->transform()->SetParent(cloud->transform());
    zone->parentObj = cloud->transform();
    PlayerMovement* pm = r.Pawn({0, 0, 0});
    // Look angles other than zero make it visible if boarding or leaving the carrier resets them.
    pm->setCamControl->tempCamTarget = {10, 30};
    r.Frames(3);
    ASSERT_EQ(pm->transform()->parent(), cloud->transform()) << "standing in the zone boards the carrier";

    // The carrier slides 1 m east while the pawn walks 0.5 m north on it.
    for (int i = 1; i <= 30; ++i) {
        // The position is set as an absolute fraction, so the cloud ends at exactly 1. It turns
        // only after this loop, which keeps the two directions apart: east can come only from the
        // carrier, north only from the pawn's own steps.
        cloud->transform()->SetPosition({i / 30.0f, 0, 0});
        pm->controller->Move({0, 0, 0.5f / 30});
        r.Frames(1);
    }
    EXPECT_NEAR(pm->transform()->position().x, 1.0f, 0.02f) << "carried east";
    EXPECT_NEAR(pm->transform()->position().z, 0.5f, 0.02f) << "and its own walk on top";
    cloud->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    r.Frames(1);
    EXPECT_NEAR(pm->transform()->eulerAngles().y, 90.0f, 0.5f) << "turned with the carrier";
    // Taken while the pawn is still turned by 90 degrees. After it steps off and its yaw returns
    // to 0, the camera target must keep this world angle although its pawn has turned under it.
    const Vector3 look = pm->setCamControl->camTarget->eulerAngles();

    // The slide moved the zone's centre to x 1 and its edge to x 3, so 4 m east is enough to leave
    // it.
    Walk(r, pm, {4, 0, 0}, 1.0f);
    EXPECT_EQ(pm->transform()->parent(), nullptr);
    EXPECT_NEAR(pm->transform()->eulerAngles().y, 0.0f, 1e-3f) << "stepping off straightens the pawn";
    EXPECT_NEAR(pm->setCamControl->camTarget->eulerAngles().y, look.y, 1e-2f) << "the look is not changed";
}

// The expected upward speed is the root of 40 times m_jumpHeight: height 2 gives the root of 80,
// about 8.94, and height 1 the root of 40, about 6.32.
TEST(BoxFlyPlayer, EachPadLaunchesOnceASecond) {
    PlayRig r("launch");
    PlayerMovement* pm = r.Pawn({0, 0, 0});
    // Both pads stand well away from the pawn at the origin, so the launches come from the direct
    // handler calls and not from a real overlap.
    auto* padA = Zone<BoxFlyPlayer>(r, "PadA", {0, 1, 20}, {2, 2, 2});
    auto* padB = Zone<BoxFlyPlayer>(r, "PadB", {0, 1, 30}, {2, 2, 2});
    padA->m_jumpHeight = 2;
    padB->m_jumpHeight = 1;
    Collider* pawnCollider = pm->controller.get();
    pm->SetEnabled(false);  // only the pads change the pawn's velocity here

    padA->OnTriggerEnter(*pawnCollider);
    EXPECT_NEAR(pm->velocity.y, std::sqrt(80.0f), 1e-3f) << "twice the jump height, in the air or not";
    pm->velocity.y = 0;
    r.Seconds(0.5f);
    padA->OnTriggerEnter(*pawnCollider);
    EXPECT_EQ(pm->velocity.y, 0.0f) << "the same pad within a second does nothing";
    padB->OnTriggerEnter(*pawnCollider);
    EXPECT_NEAR(pm->velocity.y, std::sqrt(40.0f), 1e-3f) << "another pad has its own re-arm";
    // This makes 1.1 s since pad A launched but only 0.6 s since its refused touch, so a refused
    // touch must not restart the wait.
    r.Seconds(0.6f);
    pm->velocity.y = 0;
    padA->OnTriggerEnter(*pawnCollider);
    EXPECT_NEAR(pm->velocity.y, std::sqrt(80.0f), 1e-3f) << "re-armed after a second";
}

TEST(BoxSpeedPlayer, StripsSetBoostedThenNormalSpeedAndOverrideARunningBoost) {
    PlayRig r("speed");
    r.gc->speedPlayer = 5;
    r.hud->gameObject()->SetActive(true);
    PlayerMovement* pm = r.Pawn({0, 0, 0});
    auto* boost = Zone<BoxSpeedPlayer>(r, "StripBoost", {0, 1, 3}, {4, 2, 1});
    auto* normal = Zone<BoxSpeedPlayer>(r, "StripNormal", {0, 1, 6}, {4, 2, 1});
    GameObject* sign = r.Obj("SpeedSign", nullptr, false);
    boost->objSpeed = sign;
    // A speedFlash of 1 yields the plain speedPlayer of 5; the other strip keeps its default and
    // yields 6.
    normal->speedFlash = 1;

    r.hud->RewardSpeed();
    r.Frames(1);
    ASSERT_FLOAT_EQ(pm->speed, 10.0f);
    // Ends at z 3.5, past the first strip's centre at 3 and short of the second strip, which
    // begins at 5.5.
    Walk(r, pm, {0, 0, 3.5f}, 0.5f);
    EXPECT_FLOAT_EQ(pm->speed, 6.0f) << "the strip overrides the boost";
    EXPECT_TRUE(sign->activeSelf());
    EXPECT_FALSE(boost->gameObject()->activeSelf()) << "a strip works once";
    Walk(r, pm, {0, 0, 3}, 0.5f);
    EXPECT_FLOAT_EQ(pm->speed, 5.0f);
    // Long enough for the boost from RewardSpeed to run out; its end must not bring back the 10 or
    // the strip's 6.
    r.Seconds(15);
    EXPECT_FLOAT_EQ(pm->speed, 5.0f) << "the boost ends on the normal speed";
}

TEST(AddForce, ThePlayerKnocksItNorthAndTheDroneAwayFromThePlayer) {
    PlayRig r("addforce");
    PlayerMovement* pm = r.Pawn({0, 0, 0});
    GameObject* droneObj = r.Obj("DroneBody");
    droneObj->SetTag("Drone");
    droneObj->transform()->SetPosition({5, 3, 5});
    auto* droneCollider = droneObj->AddComponent<BoxCollider>();
    r.w().FinishConstruction(droneObj);

    struct Case {
        bool player, drone;
        Collider* bumper;
        Vector3 expected;  // velocity right after the bump
    };
    const Vector3 block{3, 1, 4};
    // The drone case pushes from the player's position, not the drone's: the offset (3, 1, 4)
    // times force 2 over mass 2 gives (3, 1, 4), without normalising. The player case ignores the
    // mass and gives 2 along z. The last two cases have no flag set or a bumper that does not
    // match the flag, so nothing may move.
    const Case cases[] = {
        {true, false, pm->controller.get(), {0, 0, 2}},                          // velocity change of `force` along +z
        {false, true, droneCollider, (block - Vector3{0, 0, 0}) * 2.0f * 0.5f},  // impulse / mass 2
        {false, false, pm->controller.get(), {0, 0, 0}},
        {false, true, pm->controller.get(), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        GameObject* go = r.Obj("Block");
        go->transform()->SetPosition(block);
        go->AddComponent<BoxCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = 2;
        // Without gravity the velocity read after the bump is the push alone.
        rb->useGravity = false;
        auto* push = go->AddComponent<AddForce>();
        push->player = c.player;
        push->drone = c.drone;
        push->force = 2;
        r.w().FinishConstruction(go);
        r.Frames(1);
        // Clears the sound of the previous case, which could otherwise pass for this one's.
        r.StopAllEffects();
        Collision hit;
        hit.otherCollider = c.bumper;
        push->OnCollisionEnter(hit);
        ExpectNear(rb->velocity(), c.expected, 0.02f);
        EXPECT_EQ(r.Playing("ColliderItem"), !(c.expected == Vector3{}));
        // All blocks use the same position, so the old one is destroyed and a frame is run before
        // the next is built.
        r.w().Destroy(go);
        r.Frames(1);
    }
}
