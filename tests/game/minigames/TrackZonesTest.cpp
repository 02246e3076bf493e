// The zones along the track, the gate, the ram at the rear, the tutorial step
// and the blinking markers.
#include <gtest/gtest.h>

#include "TrainRig.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/SteeringWheelMap2.h"
#include "game/minigames/BoxActiveTutorialTrain.h"
#include "game/minigames/BoxColliderHeadTrain.h"
#include "game/minigames/BoxOpenRoadTrain.h"
#include "game/minigames/BoxTrainColliderEnemy.h"
#include "game/minigames/RoadNN.h"

using namespace playtest;

namespace {

// Tests the zones a train meets on its track by handing a chosen collider straight to
// OnTriggerEnter, so no train has to ride up to them. The rig adds a player train and an inactive
// enemy train to the TrainRig track, plus a parent under which thrown-off carriages are collected.
// A test builds a zone, wires its fields, enters it with a train's head or some other collider,
// then reads speeds and active flags. The head, rear and gate zones mark themselves spent by
// disabling their own collider, while the tutorial step switches off its whole object.
struct TrackRig : TrainRig {
    ControlTrain* player = nullptr;
    ControlTrain* enemy = nullptr;
    GameObject* looseCars = nullptr;
    IndicatorTextures tex;

    explicit TrackRig(const std::string& name) : TrainRig(name) {
        // The asset root is shared state that other rigs also change, so it is set here before a
        // test loads a template by name.
        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
        player = Train("Trolley", 2, 2.0f, 1.5f);
        player->trainPlayer = true;
        // Built inactive, because a train takes its starting speed and position when it is
        // activated. That moment is left to the test or to the zone that brings the enemy in.
        enemy = Train("Enemy", 2, 2.0f, 1.5f, false);
        enemy->controlTrainPlayer = player;
        looseCars = Flag("LooseCars", true);
    }
    // Sets only the tag and the trigger collider. The zone's own fields are wired by the caller
    // after FinishConstruction has run, so they must be in place before OnTriggerEnter is called.
    template <class Z>
    Z* Zone(const std::string& name, const std::string& tag = "") {
        GameObject* go = Obj(name);
        if (!tag.empty()) go->SetTag(tag);
        go->AddComponent<BoxCollider>()->isTrigger = true;
        Z* zone = go->AddComponent<Z>();
        world->FinishConstruction(go);
        return zone;
    }
    BoxColliderHeadTrain* HeadZone(StageTrain job) {
        auto* z = Zone<BoxColliderHeadTrain>("Zone");
        z->trainPlayer = player;
        z->trainEnemy = enemy;
        z->stageTrain = job;
        // Loose copies become children of this transform, which lets a test count them and find
        // them.
        z->parentRoom = looseCars->transform();
        return z;
    }
    // Only carriage 0 is given a collider and the tag "Train" by the rig, so this is the one
    // collider that can stand for a train entering a zone.
    Collider& Head(ControlTrain* t) { return *t->toaTau[0]->gameObject()->GetComponent<BoxCollider>(); }
    SteeringWheelMap2* Wheel(const std::string& name) {
        auto* w = Item<SteeringWheelMap2>(name);
        Wire(*w, Indicator(name + "Lamp"), tex);
        return w;
    }
    // A siding wagon that can be thrown off.
    GameObject* Wagon(const std::string& name, Vector3 at, bool active = true) {
        GameObject* go = Obj(name, nullptr, active);
        go->transform()->SetPosition(at);
        world->FinishConstruction(go);
        return go;
    }
    bool ZoneArmed(Component* z) { return z->gameObject()->GetComponent<BoxCollider>()->enabled(); }
};

}  // namespace

TEST(BoxColliderHeadTrain, EachJobActsOnceOnlyForATrainAndMinorJobsDoNothingElse) {
    struct Case {
        StageTrain job;
        float playerSpeed, enemySpeed;
        bool enemyShown, canChange;
    };
    // Both trains start at speed 1, so a 1 in a row means the job left that speed alone. The third
    // row, for example, cuts the player to 0.2, stops the enemy and allows the button colour to
    // change; the last row changes none of the checked values.
    const std::vector<Case> cases = {
        {StageTrain::XuathientauEnemy, 1.0f, 1.0f, true, false},
        {StageTrain::DungTauEnemy, 1.0f, 0.0f, true, false},
        {StageTrain::TauLatPlayer, 0.2f, 0.0f, true, true},
        {StageTrain::RemoveNoteBoardTrain, 1.0f, 1.0f, false, false},
    };
    for (const Case& c : cases) {
        TrackRig r("jobs" + std::to_string(static_cast<int>(c.job)));
        GameObject* shownBattery = r.Flag("OnBoard", true);
        r.player->batteriesTrain = {shownBattery};
        // The first job has to bring the enemy in and the last must leave it hidden, so these two
        // start with it inactive. Activation copies the player's speed to the enemy, which is why
        // both speeds are assigned only after this step.
        if (c.job != StageTrain::XuathientauEnemy && c.job != StageTrain::RemoveNoteBoardTrain)
            r.enemy->gameObject()->SetActive(true);
        r.player->speedMove = 1.0f;
        r.enemy->speedMove = 1.0f;
        auto* zone = r.HeadZone(c.job);

        // A collider with the tag "Player" must be ignored and leave the zone armed; otherwise the
        // head's entry below would prove nothing.
        GameObject* walker = r.Obj("Walker");
        walker->SetTag("Player");
        auto* walkerBox = walker->AddComponent<BoxCollider>();
        r.w().FinishConstruction(walker);
        zone->OnTriggerEnter(*walkerBox);
        EXPECT_TRUE(r.ZoneArmed(zone)) << "only a train's head sets a zone off";

        zone->OnTriggerEnter(r.Head(r.player));
        EXPECT_FALSE(r.ZoneArmed(zone)) << "every zone fires once";
        EXPECT_FLOAT_EQ(r.player->speedMove, c.playerSpeed);
        EXPECT_FLOAT_EQ(r.enemy->speedMove, c.enemySpeed);
        EXPECT_EQ(r.enemy->gameObject()->activeSelf(), c.enemyShown);
        EXPECT_EQ(r.player->canChangeColorBtn, c.canChange);
        EXPECT_EQ(shownBattery->activeSelf(), !c.canChange) << "slowing hides the batteries on board";
    }
}

TEST(BoxColliderHeadTrain, TheStationIsACheckpointThatAsksForTwoMoreBatteriesAndDisarmsTheWheels) {
    TrackRig r("station");
    PlayerMovement* pm = r.Pawn({0, 0, 0});
    // Zeroed so that the 2.5 expected later can only come from the zone.
    pm->jumpHeight = 0.0f;
    r.enemy->gameObject()->SetActive(true);
    r.player->speedMove = 0.6f;
    auto* zone = r.HeadZone(StageTrain::DungtauPlayer);
    GameObject* batteryC = r.Flag("BatteryC", false);
    GameObject* onBoard = r.Flag("OnBoard", true);
    r.player->batteriesTrain = {onBoard};
    zone->batteriesPickUp = {batteryC};
    auto* slot = r.Item<Items>("Slot");
    // Disabled first, so that the zone's enabling of the slot shows up in the check.
    slot->boxCollider->SetEnabled(false);
    zone->objReleaseBatteries = {slot->boxCollider};
    SteeringWheelMap2* w1 = r.Wheel("W1");
    r.player->steeringWheelMap2s = {w1};
    r.gc->theNumberOfItems[3].quantityToReach = 0;

    zone->OnTriggerEnter(r.Head(r.player));
    EXPECT_FLOAT_EQ(pm->jumpHeight, 2.5f);
    EXPECT_EQ(r.gc->vtSpawnAgain, 1);
    EXPECT_FLOAT_EQ(r.player->speedMove, 0.011f);
    EXPECT_FLOAT_EQ(r.enemy->speedMove, 0.75f);
    EXPECT_EQ(r.gc->theNumberOfItems[3].quantityToReach, 2);
    EXPECT_TRUE(r.player->canChangeColorBtn);
    EXPECT_TRUE(batteryC->activeSelf());
    EXPECT_FALSE(onBoard->activeSelf());
    EXPECT_TRUE(slot->boxCollider->enabled());
    // A wheel that is ready for use carries the tag "Items", so losing that tag together with the
    // black texture shows it is disarmed.
    EXPECT_EQ(w1->gameObject()->tag(), "Untagged");
    EXPECT_EQ(Slot(w1->changeColorElevator.get(), 0), r.tex.black);
    // The run-down takes 5 % of the maximum per second, here 0.075, so 0.011 is used up in about
    // 0.15 s and 0.3 s leaves a margin.
    r.Seconds(0.3f);
    EXPECT_EQ(r.player->speedMove, 0.0f) << "the trolley has coasted to a halt";
}

TEST(BoxColliderHeadTrain, TheKangarooGoesAndLooseCarriagesFlyBackUntilTheZoneGoes) {
    TrackRig r("flyoff");
    auto* zone = r.HeadZone(StageTrain::BoxActiveFalseKangaroo);
    GameObject* kangaroo = r.Flag("Kangaroo", true);
    zone->kangaroo = kangaroo;
    GameObject* wagonA = r.Wagon("WagonA", {3, 0.5f, 8});
    // Inactive from the start, so it must not produce a loose copy: two wagons are listed and one
    // child is expected.
    GameObject* wagonB = r.Wagon("WagonB", {3, 0.5f, 12}, false);
    zone->trains = {wagonA, wagonB};
    zone->trainCarTemplate = AssetDatabase::Get().Load<Template>("LooseCarriage");
    ASSERT_TRUE(zone->trainCarTemplate);

    zone->OnTriggerEnter(r.Head(r.player));
    EXPECT_FALSE(kangaroo->activeSelf());
    EXPECT_FALSE(wagonA->activeSelf()) << "the wagon is replaced by its loose copy";
    ASSERT_EQ(r.looseCars->transform()->children().size(), 1u) << "only active wagons fly off";
    Transform* loose = r.looseCars->transform()->children()[0];
    ExpectNear(loose->position(), {3, 0.5f, 8});
    r.Seconds(0.2f);
    auto* body = loose->gameObject()->GetComponentInChildren<Rigidbody>();
    ASSERT_TRUE(body);
    // The track starts out along +z, so a negative z velocity throws the carriage against the
    // direction of travel.
    EXPECT_LT(body->velocity().z, -1.0f) << "knocked back along the world";
    EXPECT_LT(loose->position().z, 8.0f);

    // The loose copies hang under looseCars and not under the zone, so switching the zone off does
    // not hide them through the hierarchy; the zone has to remove them itself. One frame is
    // allowed for that.
    zone->gameObject()->SetActive(false);
    r.Frames(1);
    EXPECT_TRUE(r.looseCars->transform()->children().empty()) << "the loose carriages go with their zone";
}

// A revive at the station puts the trolley back before the zones past it: those
// fire again on the next ride (the kangaroo the slot brings back is removed
// again), while a zone before the station and any zone revived before the
// station stay spent.
TEST(BoxColliderHeadTrain, AZonePastTheStationFiresAgainAfterAReviveThere) {
    struct Case {
        bool pastStation;
        int checkpoint;
        bool armedAfterRevive;
    };
    // Only the pairing of a zone past the station with checkpoint 1 arms again. The other two rows
    // change one condition each, which shows that both are needed.
    const Case cases[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
    for (const Case& c : cases) {
        TrackRig r("rearm");
        auto* zone = r.HeadZone(StageTrain::BoxActiveFalseKangaroo);
        zone->pastStation = c.pastStation;
        GameObject* kangaroo = r.Flag("Kangaroo", true);
        zone->kangaroo = kangaroo;
        r.gc->vtSpawnAgain = c.checkpoint;
        zone->OnTriggerEnter(r.Head(r.player));
        ASSERT_FALSE(r.ZoneArmed(zone));

        // Stands in for a revive: the zone goes off and on again, and the kangaroo is shown in
        // between, so the second entry has something to remove.
        zone->gameObject()->SetActive(false);
        kangaroo->SetActive(true);
        zone->gameObject()->SetActive(true);
        EXPECT_EQ(r.ZoneArmed(zone), c.armedAfterRevive) << c.pastStation << " " << c.checkpoint;
        if (!c.armedAfterRevive) continue;
        zone->OnTriggerEnter(r.Head(r.player));
        EXPECT_FALSE(kangaroo->activeSelf()) << "the returned kangaroo is removed again";
    }
}

TEST(BoxTrainColliderEnemy, TheKangarooRammingTheRearThrowsTheLuggageOffOnce) {
    TrackRig r("ram");
    auto* rear = r.Zone<BoxTrainColliderEnemy>("Rear");
    GameObject* crate = r.Wagon("Crate", {0, 1, -2});
    rear->trainsCarParent = {crate};
    rear->trainCarTemplate = AssetDatabase::Get().Load<Template>("LooseCarriage");
    rear->parentRoom = r.looseCars->transform();

    // Here the train is the collider to be ignored, the reverse of the head zones.
    rear->OnTriggerEnter(r.Head(r.player));
    EXPECT_TRUE(crate->activeSelf()) << "a train is not the kangaroo";
    GameObject* kangaroo = r.Obj("Kangaroo");
    // The enemy train's head is tagged "Train", so in this rig the tag "Enemy" belongs to the
    // kangaroo alone.
    kangaroo->SetTag("Enemy");
    auto* kbox = kangaroo->AddComponent<BoxCollider>();
    r.w().FinishConstruction(kangaroo);
    rear->OnTriggerEnter(*kbox);
    EXPECT_TRUE(r.Heard("KangarooColliderTrain"));
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_EQ(r.looseCars->transform()->children().size(), 1u);
    EXPECT_FALSE(r.ZoneArmed(rear));
}

TEST(BoxOpenRoadTrain, TheGateSwingsOpenInASecondWhenTheTrainArrives) {
    TrackRig r("gate");
    auto* gate = r.Zone<BoxOpenRoadTrain>("Gate");
    gate->road1 = r.Leaf("WingL", {-1, 0, 0});
    gate->road2 = r.Leaf("WingR", {1, 0, 0});
    gate->OnTriggerEnter(r.Head(r.player));
    EXPECT_FALSE(r.ZoneArmed(gate));
    // Half of the one-second swing gives 90 x 0.5 = 45 degrees. The tolerance of 2 degrees covers
    // about one frame, which turns the wing by 1.5.
    r.Seconds(0.5f);
    EXPECT_NEAR(gate->road1->localEulerAngles().y, 45.0f, 2.0f) << "linear";
    r.Seconds(0.6f);
    EXPECT_NEAR(gate->road1->localEulerAngles().y, 90.0f, 0.1f);
    // The wings turn in opposite directions: -90 degrees reads as 270 because Euler angles are
    // reported within 0..360.
    EXPECT_NEAR(gate->road2->localEulerAngles().y, 270.0f, 0.1f);
}

TEST(BoxActiveTutorialTrain, ThePlayerAtTheTrolleyStepSeesTheTutorialOnce) {
    TrackRig r("tutorial");
    auto* step = r.Zone<BoxActiveTutorialTrain>("Step");
    // The train's head comes first and must not open the tutorial; only the player's controller
    // does.
    step->OnTriggerEnter(r.Head(r.player));
    EXPECT_FALSE(r.hud->tutorials.tutorialTrain->activeSelf());
    PlayerMovement* pm = r.Pawn({0, 0, 0});
    step->OnTriggerEnter(*pm->controller);
    EXPECT_TRUE(r.hud->tutorials.tutorialTrain->activeSelf());
    EXPECT_FALSE(step->gameObject()->activeSelf());
}

TEST(RoadNN, AMarkerBlinksAtAThirdToTwoFifthsOfASecondWhileShown) {
    TrackRig r("marker");
    GameObject* go = r.Obj("Marker");
    auto* mesh = go->AddComponent<MeshRenderer>();
    mesh->SetEnabled(false);
    auto* marker = go->AddComponent<RoadNN>();
    marker->meshRenderer = mesh;
    r.w().FinishConstruction(go);

    int switches = 0;
    bool last = mesh->enabled();
    for (int i = 0; i < 120; ++i) {  // two seconds
        r.Frames(1);
        if (mesh->enabled() != last) ++switches;
        last = mesh->enabled();
    }
    // Two seconds hold 2 / 0.4 = 5 switches at the slowest and 2 / 0.3, so 6 whole ones, at the
    // fastest. The upper bound leaves room for one more at the edge of the window.
    EXPECT_GE(switches, 5) << "a switch every 0.3 .. 0.4 s";
    EXPECT_LE(switches, 7);
    // The blink is started by hand just before the marker is hidden, and the test then turns the
    // mesh off itself, so a mesh found on after the wait could only have been switched by a blink
    // that outlived the hiding.
    marker->NhapNhayMesh();
    go->SetActive(false);
    mesh->SetEnabled(false);
    r.Seconds(1.0f);
    EXPECT_FALSE(mesh->enabled()) << "hidden markers stop blinking";
}
