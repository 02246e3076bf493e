// Trains: speed running down by itself, carriages laid along the track by
// distance, the gauge, the wheels, and where a revive puts the trains.
#include <gtest/gtest.h>

#include "TrainRig.h"

using namespace playtest;

// Tests how a ControlTrain turns speed into motion. While it moves, a frame lowers the speed, adds
// to the distance travelled and places carriage i at that distance plus i times the offset along
// the track; at speed zero the carriages are left alone. The gauge's scale follows speed over
// maximum, and a physics step picks its colour from that scale. Switching a train off clears its
// speed, and switching it on lays it out again at the start or the station, depending on the
// checkpoint.
TEST(ControlTrain, CarriagesFollowTheTrackByDistanceAtTheirOwnHeightTurningInYawOnly) {
    TrainRig r("ride");
    ControlTrain* t = r.Train("Trolley", 3, 2.0f, 1.0f);
    Transform* head = t->toaTau[0].get();
    Transform* last = t->toaTau[2].get();
    head->SetEulerAngles({0, 0, 5});  // a carriage's own tilt is kept
    EXPECT_NEAR(head->position().z, 0.0f, 1e-3f) << "activation lays the train at the start";
    EXPECT_NEAR(last->position().z, 4.0f, 1e-3f) << "carriage i sits offset x i further along";

    t->speedMove = 1.0f;
    r.Seconds(1.0f);
    // From full speed the train loses 5 % of its maximum per second.
    EXPECT_NEAR(t->speedMove, 0.95f, 0.01f);
    // Speed falls evenly from 1 to 0.95 during this second, so the distance is the average speed
    // of 0.975 times 1 s.
    EXPECT_NEAR(t->distanceTravelled, 0.975f, 0.02f);
    EXPECT_NEAR(head->position().z, t->distanceTravelled, 0.01f);
    EXPECT_NEAR(head->position().y, 0.5f, 1e-4f) << "height never changes";
    EXPECT_NEAR(head->eulerAngles().z, 5.0f, 0.01f);
    EXPECT_NEAR(t->energy->localScale().y, t->speedMove, 1e-4f) << "the gauge shows speed over maximum";

    // Far enough that the last carriage is round the bend heading east.
    t->distanceTravelled = 20.0f;
    r.Frames(1);
    EXPECT_NEAR(last->position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(last->eulerAngles().y, 90.0f, 1.0f);
    EXPECT_NEAR(last->eulerAngles().x, 0.0f, 1e-3f);
    // The track's last stretch runs east at z = 15, so the head is also through the bend.
    EXPECT_NEAR(head->position().z, 15.0f, 0.3f);

    // Past the end of the track every carriage stops at the end.
    t->distanceTravelled = 500.0f;
    r.Frames(1);
    EXPECT_NEAR(head->position().x, 40.0f, 0.01f);
    EXPECT_NEAR(last->position().x, 40.0f, 0.01f);
}

TEST(ControlTrain, RunsDownToAStandstillNeverBelowZeroAndThenStaysPut) {
    TrainRig r("rundown");
    ControlTrain* t = r.Train("Trolley", 2, 2.0f, 1.5f);
    t->speedMove = 1.5f;
    // The sound is started by hand, since setting speedMove directly does not go through whatever
    // normally starts the ride.
    r.am->PlayOther("TrainNormalRun");
    // A maximum of 1.5 loses 0.075 per second and reaches zero after 20 s; at 19.9 s about 0.0075
    // is left.
    r.Seconds(19.9f);
    EXPECT_GT(t->speedMove, 0.0f) << "full speed lasts 20 s";
    EXPECT_TRUE(r.RunSoundSourcePlaying());
    r.Seconds(0.2f);
    EXPECT_EQ(t->speedMove, 0.0f);
    EXPECT_FALSE(r.RunSoundSourcePlaying()) << "a standing train stops the running sound";
    const Vector3 at = t->toaTau[0]->position();
    // The distance is moved without any speed. Carriages that stay put show that a standing train
    // skips the placement altogether.
    t->distanceTravelled += 3.0f;
    r.Seconds(0.5f);
    EXPECT_EQ(t->speedMove, 0.0f);
    ExpectNear(t->toaTau[0]->position(), at, 1e-5f);  // a train at rest does not move its carriages
}

TEST(ControlTrain, ACoastingTrainStopsItsWheelsAtOnceAndHaltsInAFractionOfASecond) {
    TrainRig r("coast");
    ControlTrain* t = r.Train("Trolley", 1, 0.0f, 1.0f);
    t->speedMove = 0.5f;
    r.Frames(2);
    EXPECT_FALSE(t->checkRotationWheel);
    EXPECT_TRUE(t->tweenAnimations[0]->enabled());

    // Just above the 0.01 limit for turning wheels. One frame takes off 0.05 / 60, about 0.0008,
    // leaving 0.0102; the second brings it to about 0.0093, and the wheels stop.
    t->speedMove = 0.011f;
    const float from = t->distanceTravelled;
    r.Frames(2);  // the first frame's run-down leaves it just above 0.01
    EXPECT_TRUE(t->checkRotationWheel);
    EXPECT_FALSE(t->tweenAnimations[0]->enabled());
    EXPECT_FALSE(t->tweenVisuals[0]->enabled());
    EXPECT_GT(t->distanceTravelled, from) << "it still creeps";
    // With the two frames above, this makes about 0.18 s, short of the 0.011 / 0.05 = 0.22 s to a
    // halt; the next 0.05 s passes it.
    r.Seconds(0.15f);
    EXPECT_GT(t->speedMove, 0.0f);
    r.Seconds(0.05f);
    EXPECT_EQ(t->speedMove, 0.0f) << "about 0.22 s at maximum 1";

    t->speedMove = 0.5f;
    r.Frames(1);
    EXPECT_FALSE(t->checkRotationWheel) << "speed above 0.01 turns the wheels again";
    EXPECT_TRUE(t->tweenAnimations[0]->enabled());
}

TEST(ControlTrain, GaugeColourFollowsItsScaleAtEachPhysicsStep) {
    TrainRig r("gauge");
    ControlTrain* t = r.Train("Trolley", 1, 0.0f, 1.0f);
    struct Case {
        float scale;
        std::shared_ptr<Texture> expected;
    };
    // The order matters for the last two rows, which lie outside 0..1 and keep the green left by
    // the 1.0 row. If -0.1 counted as a low value, it would turn red. The limits themselves belong
    // to the outer colours: 0.2 is red and 0.8 is green.
    const std::vector<Case> cases = {{0.0f, r.gauge.red},     {0.2f, r.gauge.red},   {0.21f, r.gauge.yellow},
                                     {0.79f, r.gauge.yellow}, {0.8f, r.gauge.green}, {1.0f, r.gauge.green},
                                     {1.3f, r.gauge.green},   {-0.1f, r.gauge.green}};
    for (const Case& c : cases) {
        t->energy->SetLocalScale({1, c.scale, 1});
        // Called directly, without running a frame, because a frame's update could write the
        // train's own speed over the scale set here.
        t->FixedUpdate();
        EXPECT_EQ(r.GaugeShown(t), c.expected) << "scale " << c.scale << " (outside 0..1 keeps the last colour)";
    }
}

TEST(ControlTrain, ARevivePutsBothTrainsAtTheStartOrAtTheStationAndHidesTheEnemyBeforeIt) {
    TrainRig r("revive");
    GameObject* mapRoot = r.Obj("Map");
    r.w().FinishConstruction(mapRoot);
    ControlTrain* player = r.Train("Trolley", 2, 2.0f, 1.5f);
    player->trainPlayer = true;
    ControlTrain* enemy = r.Train("Enemy", 2, 2.0f, 1.5f, false);
    enemy->controlTrainPlayer = player;
    // Both trains hang under the map, so switching that one object off and on reaches them
    // together, as a revive does.
    player->transform()->SetParent(mapRoot->transform());
    enemy->transform()->SetParent(mapRoot->transform());

    player->speedMove = 1.2f;
    enemy->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(enemy->speedMove, 1.2f) << "the enemy train takes on the player's speed";
    r.Seconds(1.0f);

    // A death before the station: the map goes off and comes back.
    mapRoot->SetActive(false);
    EXPECT_EQ(player->speedMove, 0.0f);
    EXPECT_EQ(player->energy->localScale().y, 0.0f);
    EXPECT_EQ(r.GaugeShown(player), r.gauge.red);
    mapRoot->SetActive(true);
    // activeSelf is the enemy's own flag, so it would still be true if only its parent had been
    // switched off.
    EXPECT_FALSE(enemy->gameObject()->activeSelf()) << "the enemy train hid itself and stays hidden";
    EXPECT_EQ(player->distanceTravelled, 0.0f);
    EXPECT_NEAR(player->toaTau[0]->position().z, 0.0f, 1e-3f);

    // After the station checkpoint.
    enemy->gameObject()->SetActive(true);
    // Set before the map goes off, because the enemy decides at that moment whether to hide
    // itself.
    r.gc->vtSpawnAgain = 1;
    mapRoot->SetActive(false);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    mapRoot->SetActive(true);
    EXPECT_FLOAT_EQ(player->distanceTravelled, 10.99f);
    EXPECT_FLOAT_EQ(enemy->distanceTravelled, 10.75f);
    // Carriage 1 sits one offset of 2 beyond the enemy's distance: 10.75 + 2 = 12.75.
    EXPECT_NEAR(enemy->toaTau[1]->position().x, r.track->GetPointAtDistance(12.75f).x, 1e-3f);
}
