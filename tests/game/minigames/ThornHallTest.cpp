// The thorn hall: thorns that poke in threes, poles that drop, kill and then
// carry, the road out, the fans' rhythm and push, and the reset on a revive.
#include <gtest/gtest.h>

#include <set>

#include "ThornHallRig.h"

using namespace playtest;

namespace {

// A stand-in body tagged as the player, for trigger calls made by hand.
Collider& Toucher(ThornHallRig& r, const std::string& tag = "Player") {
    GameObject* go = r.Obj("Toucher" + tag);
    go->SetTag(tag);
    auto* box = go->AddComponent<BoxCollider>();
    r.w().FinishConstruction(go);
    return *box;
}

// Goes by the markers, so a thorn is listed only during its second of warning and no longer while
// it rises.
std::set<int> PokingIds(ThornHallRig& r) {
    std::set<int> ids;
    for (size_t i = 0; i < r.markers.size(); ++i)
        if (r.markers[i]->activeSelf()) ids.insert(static_cast<int>(i));
    return ids;
}

// Calls the stay handler directly, without physics. What follows depends on the pole: with
// canAttackPlayer set the touch kills, otherwise it counts as a landing.
void Land(ThornHallRig&, JumpingPole* pole, Collider& player) { pole->OnTriggerStay(player); }

}  // namespace

// Groups strike at 0, 3 and 6 s. The queue holds six thorns, so it is empty after the second group
// and has to be refilled for the third.
TEST(SharpThornControl, WarningGroupsOfThreeEveryThreeSecondsRefillWithoutAnExtraWait) {
    ThornHallRig r("warning");
    for (size_t i = 0; i < r.thorns.size(); ++i) EXPECT_EQ(r.thorns[i]->idSharpThorn, static_cast<int>(i));
    EXPECT_EQ(r.field->m_lstSharpThornCurrent.size(), 6u);

    r.field->SharpThornImgRedPokeAnyTime();
    r.Frames(1);
    const std::set<int> first = PokingIds(r);
    EXPECT_EQ(first.size(), 3u);
    r.Seconds(1.1f);
    EXPECT_EQ(r.MarkersShown(), 0) << "the marker warns for one second";
    r.Seconds(0.4f);
    EXPECT_TRUE(r.Heard("SharpThornPoke"));
    // 1.1 + 0.4 + 1.5 = 3 s after the first group, so the second group's markers are showing.
    r.Seconds(1.5f);
    std::set<int> second = PokingIds(r);
    EXPECT_EQ(second.size(), 3u);
    for (int id : second) EXPECT_FALSE(first.count(id)) << "a round uses every thorn once";
    EXPECT_TRUE(r.field->m_lstSharpThornCurrent.empty());
    r.Seconds(3.0f);
    EXPECT_EQ(r.MarkersShown(), 3) << "the refilled queue strikes at 6 s, not 9 s";
    // The refill brought six back and the third group has already taken three of them.
    EXPECT_EQ(r.field->m_lstSharpThornCurrent.size(), 3u);
}

TEST(SharpThorn, APokeRisesATenthAndSinksBackOverTwoSeconds) {
    ThornHallRig r("poke");
    SharpThorn* thorn = r.thorns[0];
    thorn->SharpThornImgRedPoke(r.markers[0]);
    float peak = 0.0f;
    float peakAt = 0.0f;
    // Counts from 1 because the height is read after the frame has run. The strict comparison
    // keeps the earliest frame of the highest point, so peakAt is the moment the thorn reaches the
    // top.
    for (int i = 1; i <= 180; ++i) {
        r.Frames(1);
        const float y = thorn->transform()->localPosition().y;
        if (y > peak) peak = y, peakAt = static_cast<float>(i) * kFrame;
    }
    EXPECT_NEAR(peak, 0.1f, 1e-3f);
    EXPECT_NEAR(peakAt, 2.0f, 0.05f) << "one second of warning, one second up";
    r.Seconds(0.1f);
    EXPECT_NEAR(thorn->transform()->localPosition().y, 0.0f, 1e-4f);
}

TEST(SharpThornControl, FirstLandingSilencesWarningsThenRedGroupsStrikeThreeSecondsLater) {
    ThornHallRig r("red");
    Collider& player = Toucher(r, "Player");
    r.field->SharpThornImgRedPokeAnyTime();
    // The first group's marker is gone after one second and the next group is not due until 3 s,
    // so no warning shows at this moment.
    r.Seconds(1.5f);
    // Switched on by hand without a drop, so the pole is not deadly and the touch counts as a
    // landing.
    r.PoleOf(0)->gameObject()->SetActive(true);
    r.Frames(1);
    Land(r, r.PoleOf(0), player);
    // Kept for comparison: if the second landing started the sequence again, the field would hold
    // a different handle.
    const Coroutine red = r.field->m_corThornRed;
    EXPECT_TRUE(red);
    // 4.4 s after the warnings began, well past the group due at 3 s, but still just short of the
    // first red group.
    r.Seconds(2.9f);
    EXPECT_EQ(r.MarkersShown(), 0) << "the warning group due at 3 s never comes";
    EXPECT_EQ(r.ThornsRed(), 0);
    r.Seconds(0.3f);
    EXPECT_EQ(r.ThornsRed(), 3);
    EXPECT_EQ(r.field->m_countPlayThornRed, 1);
    // 4.2 s after the landing. The group turned red at 3 s and stayed so for one second.
    r.Seconds(1.0f);
    EXPECT_EQ(r.ThornsRed(), 0) << "red for one second, then the poke";

    r.PoleOf(1)->gameObject()->SetActive(true);
    r.Frames(1);
    Land(r, r.PoleOf(1), player);
    EXPECT_EQ(r.field->m_corThornRed, red) << "a second landing starts no second red sequence";
    r.Seconds(1.1f);
    // 0.2 from the first pole plus 0.3 from the second.
    EXPECT_NEAR(r.FieldY(), 0.5f, 1e-4f) << "but it still raises the field by its own amount";
}

// The poles' gains add up to 0.7, more than the final 0.52. The field must therefore come down,
// which a rise that added to the height or kept the larger value would not do.
TEST(SharpThornControl, TheFullRiseSetsTheHeightEvenAbovePoleGains) {
    ThornHallRig r("rise");
    r.field->SharpControlIncreasePosY(0.4f);
    r.field->SharpControlIncreasePosY(0.3f);
    r.field->MoveSharp();
    r.Seconds(1.2f);
    EXPECT_NEAR(r.FieldY(), 0.7f, 1e-4f);
    // 1.2 + 13.7 = 14.9 s, just before the full rise begins.
    r.Seconds(13.7f);
    EXPECT_NEAR(r.FieldY(), 0.7f, 1e-4f) << "nothing moves before 15 s";
    r.Seconds(1.2f);
    EXPECT_FLOAT_EQ(r.field->distanceSharpThorn, 0.52f);
    EXPECT_NEAR(r.FieldY(), 0.52f, 1e-4f);
}

// The enemy goes first, because after the player's touch the game is lost and a harmless touch
// could no longer be told apart.
TEST(SharpThorn, OnlyThePlayerTouchingAThornLoses) {
    ThornHallRig r("touch");
    r.thorns[2]->OnTriggerEnter(Toucher(r, "Enemy"));
    EXPECT_FALSE(r.Lost());
    r.thorns[2]->OnTriggerEnter(Toucher(r, "Player"));
    EXPECT_TRUE(r.Lost());
    EXPECT_TRUE(r.ui->loseUI->gameObject()->activeSelf());
}

// Drops are due at 5, 15 and 25 s. A third group is added to show that the interval of ten seconds
// repeats.
TEST(JumpingPoleControl, GroupsDropFiveSecondsInThenEveryTenAndLandAsPlatforms) {
    ThornHallRig r("drops");
    r.poles->jumpingPoles.push_back(Jumping{{r.Pole("PoleC", {6, 0, 3}, 0.1f, false)}});
    // The pole is made after the rig finished its tree, so it has to be finished separately.
    r.w().FinishConstruction(r.poles->jumpingPoles[2].m_lstJumpingPole[0]->gameObject());
    JumpingPole* last = r.PoleOf(2);
    r.poles->ActiveJumpingPole();
    r.Seconds(4.9f);
    EXPECT_FALSE(r.shadow->activeSelf());
    EXPECT_FALSE(r.PoleOf(0)->gameObject()->activeSelf());
    r.Seconds(0.2f);
    EXPECT_TRUE(r.shadow->activeSelf());
    EXPECT_TRUE(r.PoleOf(0)->canAttackPlayer);
    r.Seconds(1.0f);
    EXPECT_TRUE(r.Heard("JumpingPoleFall"));
    // 7.1 s in: the fall of two seconds is over, and the pole must be harmless and at rest.
    r.Seconds(1.0f);
    EXPECT_FALSE(r.PoleOf(0)->canAttackPlayer);
    EXPECT_NEAR(r.PoleOf(0)->transform()->localPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(r.PoleOf(0)->m_boxCollider->center.y, 0.295f, 1e-6f);
    r.Seconds(17.8f);  // 24.9 s in
    EXPECT_FALSE(last->gameObject()->activeSelf());
    r.Seconds(0.2f);
    EXPECT_TRUE(last->gameObject()->activeSelf()) << "the third group falls 25 s after the entry";
    EXPECT_EQ(r.poles->m_countActiveJumPole, 3);
}

TEST(JumpingPole, AFallingPoleKillsThePlayerOnly) {
    ThornHallRig r("landing");
    Collider& player = Toucher(r, "Player");
    JumpingPole* pole = r.PoleOf(0);
    pole->gameObject()->SetActive(true);
    r.Frames(1);
    // Set by hand after the pole has had a frame to start, since no drop is running that would set
    // it.
    pole->canAttackPlayer = true;
    Land(r, pole, Toucher(r, "Enemy"));
    EXPECT_FALSE(r.Lost());
    Land(r, pole, player);
    EXPECT_TRUE(r.Lost()) << "it kills while falling";
    EXPECT_FLOAT_EQ(r.field->distanceSharpThorn, 0.0f) << "a deadly pole raises nothing";
}

TEST(JumpingPole, ALandedPoleCountsOneLandingAndANewPoleAddsItsOwnAmount) {
    ThornHallRig r("landing");
    Collider& player = Toucher(r, "Player");
    JumpingPole* a = r.PoleOf(0);
    a->gameObject()->SetActive(true);
    r.Frames(1);
    Land(r, a, player);
    EXPECT_FALSE(a->m_boxCollider->enabled());
    // The field must stay at 0.2; counting the same landing twice would give 0.4.
    Land(r, a, player);  // a stay reported before the trigger went off
    r.Frames(1);
    EXPECT_FLOAT_EQ(r.field->distanceSharpThorn, 0.2f);
    EXPECT_FALSE(r.Lost());
    a->gameObject()->SetActive(false);
    JumpingPole* b = r.PoleOf(1);
    // Turned off so that this pole only adds its 0.3 and does not start the road or the full rise.
    b->checkMoveRoad = false;
    b->gameObject()->SetActive(true);
    r.Frames(1);
    Land(r, b, player);
    EXPECT_FLOAT_EQ(r.field->distanceSharpThorn, 0.5f);
}

TEST(JumpingPole, ThePoleThatLeadsOutOpensTheRoadTenSecondsLater) {
    ThornHallRig r("road");
    JumpingPole* out = r.PoleOf(1);
    out->gameObject()->SetActive(true);
    r.Frames(1);
    Land(r, out, Toucher(r, "Player"));
    r.Seconds(9.9f);
    EXPECT_FALSE(r.wall->activeSelf());
    r.Seconds(0.2f);
    EXPECT_TRUE(r.wall->activeSelf());
    EXPECT_TRUE(r.Heard("OpenRoad"));
    // 16.3 s after the landing, which leaves time for the rise that starts at 15 s to finish.
    r.Seconds(6.2f);
    EXPECT_NEAR(r.FieldY(), 0.52f, 1e-4f) << "and the field reaches its full height at 15 s";
}

TEST(Fan, BlowsForTimePlayAndRestsForTimeStop) {
    ThornHallRig r("fan");
    // Differs from the 3 s of rest, so a fan that mixed up the two times would fail the steps
    // below.
    r.fan->timePlay = 4.5f;
    r.fan->SpawnWind();
    EXPECT_TRUE(r.wind->gameObject()->activeSelf());
    struct Step {
        // Seconds since SpawnWind, not since the step before; the loop waits for the difference.
        // The steps sit 0.1 s on either side of the changes at 3, 7.5 and 10.5 s.
        float until;
        bool blowing;
    };
    // Rests 3 s first, blows 4.5 s, rests 3 s, blows again.
    const Step steps[] = {{2.9f, false}, {3.1f, true}, {7.4f, true}, {7.6f, false}, {10.4f, false}, {10.6f, true}};
    float t = 0.0f;
    for (const Step& s : steps) {
        r.Seconds(s.until - t);
        t = s.until;
        EXPECT_EQ(r.wind->checkSoundFan, s.blowing) << "at " << t << " s";
        EXPECT_EQ(r.fan->vfxWind->activeSelf(), s.blowing) << "at " << t << " s";
    }
    // Done while the fan is blowing. activeSelf is the effect's own flag and does not follow the
    // parent, so the fan has to switch the effect off itself.
    r.fan->gameObject()->SetActive(false);
    EXPECT_FALSE(r.fan->vfxWind->activeSelf());
}

TEST(FanAddForce, PushesWhileBlowingStopsAtRestAndTheFirstZoneKeepsThePush) {
    ThornHallRig r("wind");
    // Far from the real zone, so only the handler calls made by hand can push the pawn.
    PlayerMovement* pm = r.Pawn({-20, 0, -20});
    Collider& body = *pm->controller;
    r.wind->gameObject()->SetActive(true);
    // Stands in for the fan's blowing phase, as the fan itself is never started in this test.
    r.wind->checkSoundFan = true;
    r.wind->OnTriggerStay(body);
    EXPECT_EQ(pm->moveFan, MoveFan::MOVE);
    // The zone at x = -4 minus the fan at x = -6 gives 2; a normalised direction would give 1.
    EXPECT_NEAR(pm->dirPushPlayer.x, 2.0f, 1e-4f) << "from the fan to the zone, not normalised";
    EXPECT_FLOAT_EQ(pm->slideSpeed, 10.0f);

    GameObject* other = r.Obj("OtherZone");
    other->transform()->SetPosition({0, 1, 9});
    auto* second = other->AddComponent<FanAddForce>();
    second->m_fan = r.fan->transform();
    // Far from the first zone's 10, so a push taken over by the second zone would be plain to see.
    second->speedFan = 99.0f;
    second->checkSoundFan = true;
    r.w().FinishConstruction(other);
    second->OnTriggerStay(body);
    EXPECT_FLOAT_EQ(pm->slideSpeed, 10.0f) << "the sound already playing means the push is set";

    // The pawn is still inside the zone, so the stay call has to notice the rest and end the push
    // and the sound.
    r.wind->checkSoundFan = false;
    r.wind->OnTriggerStay(body);
    EXPECT_EQ(pm->moveFan, MoveFan::NONE);
    EXPECT_FALSE(r.Heard("WindBlow"));

    // Starts the push again, so that the exit has something to end.
    r.wind->checkSoundFan = true;
    r.wind->OnTriggerStay(body);
    r.wind->OnTriggerExit(body);
    EXPECT_EQ(pm->moveFan, MoveFan::NONE) << "leaving the zone ends the push";
}

TEST(ThornHall, AReviveResetsHeightCountersMarkersPolesAndRoad) {
    ThornHallRig r("revive");
    Collider& player = Toucher(r, "Player");
    r.entry->OnTriggerEnter(player);
    EXPECT_FALSE(r.entry->m_boxCollider->enabled());
    r.Seconds(8.0f);  // the first pole has landed
    Land(r, r.PoleOf(0), player);
    // Gives the field time to rise by the pole's gain, so the revive has a height to reset.
    r.Seconds(1.1f);
    ASSERT_GT(r.FieldY(), 0.1f);
    r.Revive();
    r.Frames(1);
    EXPECT_FLOAT_EQ(r.FieldY(), 0.0f);
    EXPECT_FLOAT_EQ(r.field->distanceSharpThorn, 0.0f);
    EXPECT_EQ(r.field->m_countPlayThornRed, 0);
    EXPECT_FALSE(r.field->m_corThornRed);
    EXPECT_EQ(r.MarkersShown(), 0);
    EXPECT_EQ(r.poles->m_countActiveJumPole, 0);
    EXPECT_FALSE(r.shadow->activeSelf());
    EXPECT_FALSE(r.wall->activeSelf());
    EXPECT_FALSE(r.PoleOf(0)->gameObject()->activeSelf());
    EXPECT_NEAR(r.PoleOf(0)->transform()->localPosition().y, 2.0f, 1e-4f) << "the fallen pole goes back up";
    EXPECT_TRUE(r.entry->m_boxCollider->enabled());
    // Longer than the 5 s before a first drop, and also past the time when the second group of the
    // old run was due. A timer that survived the revive would bring the shadow back.
    r.Seconds(6.0f);
    EXPECT_FALSE(r.shadow->activeSelf()) << "the drops wait for the entry again";
}
