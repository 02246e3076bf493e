// One run through the thorn hall with a real pawn and real triggers: in
// through the doorway, up on the first pole once it has landed, over to the
// pole that leads out, the road opening and the field rising, and a fan
// blowing the pawn sideways.
#include <gtest/gtest.h>

#include "ThornHallRig.h"

using namespace playtest;

namespace {

// Spreads delta over the whole time, so it is a distance and not a speed: {0, 0, 3} over 0.5 s
// moves 3 m. The time is rounded to whole frames, and anything under half a frame moves nothing.
// Small steps with a frame after each let the triggers see the pawn on its way.
void Walk(ThornHallRig& r, PlayerMovement* pm, Vector3 delta, float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
        pm->controller->Move(delta * (1.0f / static_cast<float>(frames)));
        r.Frames(1);
    }
}

// Clears the velocity as well, so a fall built up before the move does not carry on at the new
// place.
void Put(PlayerMovement* pm, Vector3 at) {
    pm->transform()->SetPosition(at);
    pm->velocity = {0, 0, 0};
}

}  // namespace

TEST(ThornHallRun, PokesPolesThatCarryTheRoadOutAndTheFanPush) {
    ThornHallRig r("run");
    PlayerMovement* pm = r.Pawn({0, 0, -7});
    // From z = -7 to z = -4, the middle of the entry zone.
    Walk(r, pm, {0, 0, 3}, 0.5f);
    ASSERT_FALSE(r.entry->m_boxCollider->enabled()) << "the doorway saw the pawn";
    EXPECT_EQ(r.MarkersShown(), 3);

    r.Seconds(7.5f);  // pole A has dropped and landed
    // Just above pole A's standing surface, which is 0.5 m high once landed. Touching the landed
    // pole also raises the field by its 0.2.
    Put(pm, {2, 0.55f, 3});
    r.Seconds(1.5f);
    EXPECT_FALSE(r.Lost());
    EXPECT_GT(pm->transform()->position().y, 0.4f) << "the landed pole carries the pawn";
    EXPECT_NEAR(r.FieldY(), 0.2f, 1e-3f);
    EXPECT_TRUE(r.field->m_corThornRed);

    r.Seconds(8.5f);  // pole B landed at 17 s
    Put(pm, {4, 0.55f, 3});
    r.Seconds(1.0f);
    EXPECT_FALSE(r.wall->activeSelf());
    // Eleven seconds after stepping on pole B, one more than the road needs.
    r.Seconds(10.0f);
    EXPECT_TRUE(r.wall->activeSelf()) << "the road opens 10 s after the pole that leads out";
    r.Seconds(5.5f);
    // The two poles alone would give 0.2 + 0.3 = 0.5, so 0.52 shows that the full rise has set the
    // height.
    EXPECT_NEAR(r.FieldY(), 0.52f, 1e-3f);
    EXPECT_FALSE(r.Lost());

    Put(pm, {-4, 0, 0});
    r.fan->SpawnWind();
    // The fan rests for 3 s before its first blow, so this ends just after the wind starts.
    r.Seconds(3.2f);
    EXPECT_EQ(pm->moveFan, MoveFan::MOVE);
    const float x = pm->transform()->position().x;
    r.Seconds(0.5f);
    EXPECT_GT(pm->transform()->position().x, x + 0.3f) << "blown away from the fan";
}

// The pawn stands on the floor under pole A. The walk and the wait make at most 4.9 s, before the
// drop at 5 s; the next 2 s cover the fall.
TEST(ThornHallRun, APawnWhereAPoleLandsDiesDuringTheFall) {
    ThornHallRig r("crushed");
    PlayerMovement* pm = r.Pawn({0, 0, -7});
    Walk(r, pm, {0, 0, 3}, 0.5f);
    Put(pm, {2, 0, 3});
    r.Seconds(4.4f);
    EXPECT_FALSE(r.Lost());
    r.Seconds(2.0f);
    EXPECT_TRUE(r.Lost());
}

// Checks the content template in place of the hall built by the rig: its lists must fit together,
// and one touch of the entry must start both thorns and poles.
TEST(ThornHallRun, TheShippedHallTemplateIsWiredToPlay) {
    ThornHallRig r("template");
    AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
    GameObject* hall = Instantiate(AssetDatabase::Get().Load<Template>("ThornHall"), r.map->transform());
    ASSERT_TRUE(hall);
    auto* field = hall->GetComponentInChildren<SharpThornControl>();
    auto* poles = hall->GetComponentInChildren<JumpingPoleControl>();
    auto* entry = hall->GetComponentInChildren<BoxActiveMiniGameThorn>();
    ASSERT_TRUE(field && poles && entry);
    // Thorns strike in groups of three, so a count that is not a multiple of three would leave an
    // incomplete group.
    ASSERT_EQ(field->m_lstSharpThorn.size() % 3, 0u);
    ASSERT_EQ(field->m_lstImageWarningThorn.size(), field->m_lstSharpThorn.size());
    ASSERT_EQ(poles->jumpingPoles.size(), 3u);
    r.Frames(1);
    GameObject* toucher = r.Obj("Toucher");
    toucher->SetTag("Player");
    auto* body = toucher->AddComponent<BoxCollider>();
    r.w().FinishConstruction(toucher);
    entry->OnTriggerEnter(*body);
    r.Frames(1);
    int shown = 0;
    for (const auto& m : field->m_lstImageWarningThorn) shown += m->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    // The first pole starts to fall at 5 s and is down at 7 s.
    r.Seconds(7.2f);
    JumpingPole* first = poles->jumpingPoles[0].m_lstJumpingPole[0].get();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_NEAR(first->transform()->localPosition().y, 0.0f, 1e-4f) << "it lands on its shadow";
    EXPECT_FALSE(first->canAttackPlayer);
}
