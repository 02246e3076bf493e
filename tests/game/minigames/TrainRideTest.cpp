// A whole ride on the shipped train templates, laid out by a fixture: the
// trolley started by its batteries with the player in the seat, through the
// gate and the enemy's entry to the station, refilled and driven on by the
// wheels past the fly-off zone into the buffers, and the next stage.
#include <gtest/gtest.h>

#include "TrainRig.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Content.h"
#include "game/items/BatteriesTrolley.h"
#include "game/items/SteeringWheelMap2.h"
#include "game/services/FirebaseLog.h"

using namespace playtest;

namespace {

// Plays one whole ride frame by frame, so zones are set off by the moving trolley instead of by
// direct calls. The rig loads the line as the middle stage of a three-stage map, finds the trains,
// battery slot and wheels by their paths, and spawns the player where the seat takes him aboard.
// The test then fills the slot, rolls to the station, refills, works the wheels and runs into the
// buffers. Each leg starts from the state the previous one left, so the order of the steps
// matters.
struct RideRig : TrainRig {
    GameObject* line = nullptr;
    ControlTrain* trolley = nullptr;
    ControlTrain* enemy = nullptr;
    BatteriesTrolley* slot = nullptr;
    std::vector<SteeringWheelMap2*> wheels;
    PlayerMovement* pm = nullptr;

    RideRig() : TrainRig("whole") {
        GameObject* fb = Obj("Analytics");
        fb->AddComponent<FirebaseLog>();
        GameObject* brain = Obj("Brain");
        gc->cameraBrain = brain->AddComponent<CameraBrain>();
        world->FinishConstruction(fb);
        world->FinishConstruction(brain);

        // The fixture lives in the tests' own content folder, while the player template is loaded
        // from the game's. The root is therefore switched for this one load and put back at once.
        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/tests/game/minigames/content");
        auto fixture = AssetDatabase::Get().Load<Template>("TrainRideFixture");
        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
        // The line is stage 1 of a map whose stage 2 starts by a point of its own.
        GameObject* mapObj = Obj("Map1");
        auto* map = mapObj->AddComponent<MapController>();
        GameObject* stage0 = Obj("Stage0", mapObj, false);
        GameObject* stage2 = Obj("Stage2", mapObj, false);
        GameObject* start2 = Obj("Start2", stage2);
        start2->transform()->SetPosition({50, 0.1f, 0});
        world->FinishConstruction(mapObj);
        line = Instantiate(fixture, mapObj->transform());
        // Leaves the trolley, slot and player null when the fixture did not load; the test's first
        // assertion stops there before anything uses them.
        if (!line) return;
        map->mapActive = {stage0, line, stage2};
        // Both lists are indexed by stage. Finishing stage 1 leads to index 2, whose start point
        // at x = 50 is where the player must end up; the null entries belong to stages without a
        // point of their own.
        map->posLoadPlayerGame = {nullptr, nullptr, start2->transform()};
        gc->mapController = map;
        trolley = Find("Trolley")->GetComponent<ControlTrain>();
        enemy = Find("EnemyTrain")->GetComponent<ControlTrain>();
        slot = Find("Trolley/Cab/Slot")->GetComponent<BatteriesTrolley>();
        // Kept in the order in which the ring arms them, since the test walks this list and
        // expects each wheel to be ready in turn.
        for (const char* w : {"Trolley/SeatCar/WheelW1/W1", "Trolley/SeatCar/WheelW2/W2", "Trolley/SeatCar/WheelW3/W3"})
            wheels.push_back(Find(w)->GetComponent<SteeringWheelMap2>());
        GameObject* p =
            Instantiate(AssetDatabase::Get().Load<Template>("Player"), Vector3{0, 0.6f, 2.2f}, Quaternion::identity());
        pm = p->GetComponent<PlayerMovement>();
        gc->playerMovement = pm;
        OffersDue(false);  // an offer would hold the ride still
        // A few frames let the seat take hold of the player, which the test asserts before it
        // starts the ride.
        Frames(3);
    }
    GameObject* Find(const std::string& path) {
        Transform* t = line->transform()->Find(path);
        if (!t) ADD_FAILURE() << "no " << path << " in the fixture";
        return t ? t->gameObject() : nullptr;
    }
    bool ZoneSpent(const std::string& path) { return !Find(path)->GetComponent<BoxCollider>()->enabled(); }
    void LoadSlot(int batteries) {
        // The count is set before the releases, so each call already sees the full number of
        // batteries.
        gc->theNumberOfItems[3].number = batteries;
        for (int i = 0; i < batteries; ++i) slot->RealeaseBatteriesTrolley();
    }
    // Runs until the trolley stands, at most `seconds`.
    void RideUntilStill(float seconds) {
        // Returns at once if the trolley is already standing, and also when time runs out. Callers
        // therefore check afterwards where it stopped, and not merely that the loop ended.
        for (float t = 0; t < seconds && trolley->speedMove > 0.0f; t += kFrame) Frames(1);
    }
};

}  // namespace

TEST(TrainRide, TheTrolleyRunsToTheStationThenOnIntoTheBuffersWithThePlayerAboard) {
    RideRig r;
    ASSERT_TRUE(r.line && r.trolley && r.slot && r.pm);
    Transform* seatCar = r.trolley->toaTau[1].get();
    ASSERT_EQ(r.pm->transform()->parent(), seatCar) << "the seat takes the player aboard";
    // The saved level is static and outlives a test, so it is set to this stage here; the end of
    // the ride must raise it to 2.
    Prefs::SAVE_LEVEL_GAME = 1;
    r.gc->theNumberOfItems[3].quantityToReach = 2;

    r.LoadSlot(2);
    EXPECT_FLOAT_EQ(r.trolley->speedMove, 1.5f);
    EXPECT_EQ(r.wheels[0]->gameObject()->tag(), "Items");
    r.Seconds(2.0f);
    EXPECT_TRUE(r.ZoneSpent("Gate/Zone"));
    EXPECT_NEAR(r.Find("Gate/HingeRight")->transform()->localEulerAngles().y, 90.0f, 0.5f) << "the gate is open";
    EXPECT_TRUE(r.trolley->tweenAnimations[0]->enabled()) << "the wheels turn";
    EXPECT_TRUE(r.enemy->gameObject()->activeSelf()) << "the enemy train came in";

    r.RideUntilStill(20.0f);
    EXPECT_TRUE(r.ZoneSpent("Station"));
    EXPECT_EQ(r.gc->vtSpawnAgain, 1);
    // At a maximum of 1.5 the trolley would run down by itself in 20 s and cover about 1.5 x 20 /
    // 2 = 15 m, so a halt near 10 m is the station's doing.
    EXPECT_NEAR(r.trolley->distanceTravelled, 10.0f, 0.3f) << "halted at the station";
    EXPECT_TRUE(r.Find("BatteryC")->activeSelf() && r.Find("BatteryD")->activeSelf());
    EXPECT_FLOAT_EQ(r.pm->jumpHeight, 2.5f);
    EXPECT_EQ(r.pm->transform()->parent(), seatCar);
    EXPECT_NEAR(r.pm->transform()->position().z, seatCar->position().z, 1.0f) << "carried along in the seat";
    // The trolley stands during this time, and the enemy train rolls on to its own stop.
    r.Seconds(8.0f);
    EXPECT_TRUE(r.ZoneSpent("EnemyStop"));
    EXPECT_EQ(r.enemy->speedMove, 0.0f);

    r.LoadSlot(2);
    EXPECT_FLOAT_EQ(r.trolley->speedMove, 1.5f);
    // Two laps over three wheels take 6 x 1.2 = 7.2 s. The pause before each wheel gives the ring
    // time to arm the next one, and the tag is asserted before the wheel is turned.
    for (int lap = 0; lap < 2; ++lap) {
        for (auto* wheel : r.wheels) {
            r.Seconds(1.2f);
            ASSERT_EQ(wheel->gameObject()->tag(), "Items") << "the ring is armed in order";
            wheel->SterWheelMap2();
        }
    }
    EXPECT_TRUE(r.ZoneSpent("NoticeBoardZone"));
    r.RideUntilStill(20.0f);
    EXPECT_TRUE(r.ZoneSpent("FlyOff"));
    EXPECT_FALSE(r.Find("Kangaroo")->activeSelf());
    EXPECT_FALSE(r.Find("Wagon1")->activeSelf() || r.Find("Wagon2")->activeSelf());
    EXPECT_EQ(r.Find("FlyOff/LooseCars")->transform()->children().size(), 2u);
    EXPECT_TRUE(r.ZoneSpent("SlowDown"));
    EXPECT_TRUE(r.ZoneSpent("Buffers/Zone")) << "the trolley reached the buffers";
    EXPECT_FALSE(r.enemy->gameObject()->activeSelf());

    // Gives the crash time to play out: the player is thrown off, the level is saved and the next
    // stage replaces this one.
    r.Seconds(4.5f);
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 2);
    // The player must have left the train's hierarchy before the line is switched off, or he would
    // go inactive together with it.
    EXPECT_EQ(r.pm->transform()->parent(), nullptr) << "thrown clear of the train";
    EXPECT_TRUE(r.pm->gameObject()->activeInHierarchy());
    EXPECT_FALSE(r.line->activeSelf()) << "the ride's stage is over";
    ExpectNear(r.pm->transform()->position(), {50, 0.1f, 0}, 0.15f);
    for (const auto& car : r.trolley->toaTau) EXPECT_GE(car->localEulerAngles().z, 49.0f) << "tipped over";
}
