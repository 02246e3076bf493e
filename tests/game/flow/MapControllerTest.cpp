/*
 * Checks the map's timed and state-dependent behaviour: the opening camera sequence and its skip,
 * the resets on a revive, the paired mini-game moves and the lift, and also the tutorial guides.
 * Most map tests call PlayGame first, because that provides the map and the player, and then call
 * the controller directly. Results are read from scene objects found by name, from the camera
 * brain's blend time and from Prefs. Where timing matters, frames are counted so that a check
 * falls just before or just after a change.
 */
#include <gtest/gtest.h>

#include "FlowRig.h"
#include "game/flow/TutorialController.h"

using namespace flowtest;

namespace {

// The intro cameras that are active now, by index.
std::vector<int> LiveCameras(MapController* map) {
    // Collects all active indices instead of the first, so comparing with a one-element list also
    // fails when the previous shot's camera was left on.
    std::vector<int> out;
    for (size_t i = 0; i < map->camIntro.size(); ++i)
        if (map->camIntro[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
}

}  // namespace

TEST(MapController, TheOpeningRunsItsSevenShotsInOneFramePlusTwentySeconds) {
    FlowRig r("intro");
    r.gc->PlayGame();
    MapController* map = r.map();
    EXPECT_TRUE(r.Find("IntroProps")->activeSelf());  // a new game shows the opening state
    EXPECT_FALSE(r.Find("AfterIntro")->activeSelf());

    map->IntroGame();
    EXPECT_TRUE(r.player()->gameObject()->activeSelf());  // step 0 waits one frame
    // A quarter second is exact in binary and divides every shot time, so the casts to int below
    // lose no frame. From 1 s to 6 s, for example, is exactly 20 frames.
    const float dt = 0.25f;
    r.Frames(1, dt);
    EXPECT_FALSE(r.player()->gameObject()->activeSelf());
    EXPECT_EQ(LiveCameras(map), (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(r.brain->defaultBlendTime, 0.0f);

    // Shot k starts after the holds of the shots before it; blend into it, then its hold.
    struct Shot {
        float startsAt;
        int camera;
        float blend;
    };
    const Shot shots[] = {{1.0f, 1, 5.0f}, {6.0f, 2, 0.5f}, {6.5f, 3, 2.0f},
                          {8.5f, 4, 1.0f}, {9.5f, 5, 1.0f}, {10.5f, 6, 2.0f}};
    float t = 0.0f;
    for (const Shot& s : shots) {
        r.Frames(static_cast<int>((s.startsAt - t) / dt), dt);
        t = s.startsAt;
        EXPECT_EQ(LiveCameras(map), (std::vector<int>{s.camera})) << "at " << t;
        EXPECT_FLOAT_EQ(r.brain->defaultBlendTime, s.blend) << "at " << t;
    }
    // Shot 6 holds 8 s, then the fade takes 1.5 s: the end is at 20 s.
    r.Frames(static_cast<int>((20.0f - t) / dt) - 1, dt);
    // From 10.5 s to 20 s is 38 frames, and 37 have run. At 19.75 s the opening must still count
    // as unfinished, so that the next single frame pins the end exactly.
    EXPECT_EQ(Prefs::SAVE_INTROGAME, 0);
    EXPECT_FALSE(r.hud->gameObject()->activeSelf());
    r.Frames(1, dt);
    EXPECT_TRUE(LiveCameras(map).empty());
    EXPECT_FLOAT_EQ(r.brain->defaultBlendTime, 0.0f);
    EXPECT_TRUE(r.player()->gameObject()->activeSelf());
    EXPECT_TRUE(r.playerPivot()->activeSelf());
    EXPECT_FALSE(r.Find("IntroProps")->activeSelf());
    EXPECT_TRUE(r.Find("AfterIntro")->activeSelf());
    EXPECT_TRUE(r.hud->gameObject()->activeSelf());
    EXPECT_EQ(Prefs::SAVE_INTROGAME, 1);
    EXPECT_TRUE(r.hud->counters.itemPickUpRight->activeSelf());  // the stage counter was set up
}

TEST(MapController, SkippingDuringTheFourthShotEndsTheOpeningAtOnce) {
    FlowRig r("skip");
    r.gc->PlayGame();
    MapController* map = r.map();
    map->IntroGame();
    r.Frames(1, 0.25f);
    r.Seconds(7.0f);  // shot 4 began at 6.5 s
    ASSERT_EQ(LiveCameras(map), (std::vector<int>{3}));

    // No frame runs between this call and the checks: the skip has to bring about the whole end
    // state itself.
    map->NextIntro();
    EXPECT_TRUE(LiveCameras(map).empty());
    EXPECT_TRUE(r.player()->gameObject()->activeSelf());
    EXPECT_TRUE(r.hud->gameObject()->activeSelf());
    EXPECT_EQ(Prefs::SAVE_INTROGAME, 1);
    EXPECT_FALSE(r.Find("IntroProps")->activeSelf());
    EXPECT_TRUE(r.Find("AfterIntro")->activeSelf());

    // This brings the clock to 27 s, well past the normal end at 20 s, so a step that survived the
    // skip would have switched a camera or the blend time by now.
    r.Seconds(20.0f);  // the remaining shots never run
    EXPECT_TRUE(LiveCameras(map).empty());
    EXPECT_FLOAT_EQ(r.brain->defaultBlendTime, 0.0f);
    EXPECT_TRUE(r.player()->gameObject()->activeSelf());
}

TEST(MapController, ReviveResetsDependOnStageAndCheckpoint) {
    struct Case {
        int stage;
        int checkpoint;
        bool resetShown;
        bool doorsRepaired;
        bool kangarooBack;
        bool endZoneBack;
    };
    // The general reset depends on how far the player got: shown up to checkpoint 4 on stage 0, up
    // to 1 on stage 1 and up to 3 on stage 2, but not on stage 3. Doors and kangaroo come back
    // only for stage 1 at checkpoint 0, the end zone only for stage 1 at checkpoint 1.
    const Case cases[] = {
        {0, 0, true, false, false, false},  {0, 4, true, false, false, false}, {0, 5, false, false, false, false},
        {1, 0, true, true, true, false},    {1, 1, true, false, false, true},  {1, 2, false, false, false, false},
        {2, 2, true, false, false, false},  {2, 3, true, false, false, false}, {2, 4, false, false, false, false},
        {3, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        FlowRig r("resets");
        r.gc->PlayGame();
        // Stage and checkpoint are set after the game has started but before PlayAgain, whose
        // revive depends on both.
        r.gc->vtSpawnAgain = c.checkpoint;
        Prefs::SAVE_LEVEL_GAME = c.stage;
        r.gc->DisableGamePlay();
        r.gc->PlayAgain();
        const std::string where = "stage " + std::to_string(c.stage) + " checkpoint " + std::to_string(c.checkpoint);
        EXPECT_EQ(r.Find("Reset")->activeSelf(), c.resetShown) << where;
        EXPECT_EQ(r.Find("DoorWhole")->activeSelf(), c.doorsRepaired) << where;
        // Whole and broken door are alternatives, so exactly one of them is shown in each case.
        EXPECT_EQ(r.Find("DoorBroken")->activeSelf(), !c.doorsRepaired) << where;
        EXPECT_EQ(r.Find("Kangaroo2")->activeSelf(), c.kangarooBack) << where;
        EXPECT_EQ(r.Find("BoxEnd2")->activeSelf(), c.endZoneBack) << where;
    }
}

TEST(MapController, DeactivatingTheMapHidesTheKangaroosAndRemovesItsLooseObjects) {
    FlowRig r("map-off");
    r.gc->PlayGame();
    // This one is held by a Ref because it gets destroyed and the handle must then test false. The
    // child below is only hidden, so a raw pointer stays valid.
    Ref<GameObject> removable = r.Find("Removable");
    GameObject* child = r.Find("KangarooChild");
    r.map()->gameObject()->SetActive(false);
    r.Frames(1);
    EXPECT_FALSE(removable);
    EXPECT_FALSE(child->activeSelf());
    r.map()->gameObject()->SetActive(true);
    EXPECT_FALSE(child->activeSelf());  // stays hidden through the revive
}

TEST(MapController, MiniGameMovesTurnOrSlideThePairApartAndNoneDoesNothing) {
    FlowRig r("minigame");
    r.gc->PlayGame();
    MapController* map = r.map();
    Transform* a = r.Find("LeverA")->transform();
    Transform* b = r.Find("LeverB")->transform();

    // Entry 0 has no move configured, and three seconds is longer than the real moves below need.
    map->MoveRotation(0);
    map->MovePosition(0);
    r.Seconds(3.0f);
    ExpectNear(a->localEulerAngles(), {0, 0, 0});
    ExpectNear(a->localPosition(), {0, 1, 0});

    map->MoveRotation(1);
    r.Seconds(2.0f);
    ExpectNear(a->localEulerAngles(), {0, 90, 0});
    // The second lever turns the opposite way: -90 degrees reads back as 270.
    ExpectNear(b->localEulerAngles(), {0, 270, 0});

    // The rotation field also serves as the slide distance: with 2, lever A goes from y = 1 to 3
    // while lever B ends at -1. The move is still running after 1 s and done by 2.5 s.
    map->miniGames[1].rotation = 2.0f;
    map->MovePosition(1);
    r.Seconds(1.0f);
    EXPECT_GT(a->localPosition().y, 1.0f);  // still on its way
    r.Seconds(1.5f);
    ExpectNear(a->localPosition(), {0, 3, 0});
    ExpectNear(b->localPosition(), {0, -1, 0});

    // No expectation follows; returning normally is the whole check.
    map->MoveRotation(7);  // an index the content does not have: ignored
}

TEST(MapController, TheLiftGoesDownWhenTheTutorialIsDismissedAndOnLaterShowings) {
    FlowRig r("lift");
    r.gc->PlayGame();
    MapController* map = r.map();
    Transform* lift = map->elevatorMap1.get();
    auto* idle = lift->gameObject()->GetComponent<TweenAnimation>();

    // The argument forces the descent. With false the saved flag decides, so the same call does
    // nothing here and moves the lift further down, once the flag is 1.
    map->MoveElevatorMap1(false);  // tutorial not dismissed yet: the lift keeps idling
    EXPECT_TRUE(idle->enabled());

    map->MoveElevatorMap1(true);
    // Both idle components have to be off, otherwise they could go on animating the transform that
    // the descent moves.
    EXPECT_FALSE(idle->enabled());
    EXPECT_FALSE(lift->gameObject()->GetComponent<TweenVisualManager>()->enabled());
    r.Seconds(1.5f);
    ExpectNear(lift->localPosition(), {0, -0.0059f, 0.0138f}, 1e-4f);

    // Lifted by hand, since it already rests at the lower position and a second descent would not
    // show.
    lift->SetLocalPosition({0, 3, 0});
    Prefs::SAVE_DROP_HIDE_TUTORIALS = 1;
    map->MoveElevatorMap1(false);
    r.Seconds(2.0f);
    ExpectNear(lift->localPosition(), {0, -0.0059f, 0.0138f}, 1e-4f);
}

TEST(TutorialController, GuidesStepForwardAndTheAdsGuideReplacesThemAll) {
    FlowRig r("tutorial");
    GameObject* root = r.Obj("Tutorials");
    auto* tc = root->AddComponent<TutorialController>();
    // Only guide 0 starts active. The list is filled before FinishConstruction, so it is complete
    // when the component starts up.
    for (int i = 0; i < 5; ++i) tc->footBloodPre.push_back(r.Obj("Foot" + std::to_string(i), root, i == 0));
    r.w.FinishConstruction(root);
    EXPECT_EQ(TutorialController::ins, tc);

    auto shown = [&] {
        std::vector<int> out;
        for (int i = 0; i < 5; ++i)
            if (tc->footBloodPre[static_cast<size_t>(i)]->activeSelf()) out.push_back(i);
        return out;
    };
    // Steps from guide 0 to guide 1, hiding the old one; vtTutorial keeps the current index.
    tc->SetTutorials();
    EXPECT_EQ(shown(), (std::vector<int>{1}));
    EXPECT_EQ(tc->vtTutorial, 1);
    tc->HideTutorials();
    EXPECT_TRUE(shown().empty());
    // Reactivated so that the ads guide has something to replace: only index 3 may remain.
    tc->footBloodPre[0]->SetActive(true);
    tc->SetTutorialsAds();
    EXPECT_EQ(shown(), (std::vector<int>{3}));
}
