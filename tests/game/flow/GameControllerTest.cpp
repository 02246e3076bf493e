/*
 * Takes the controller through new game, continue, revive, drone switch, teardown and the rewards
 * wait, then covers the manager's debug keys and list files. Stored keys are set after the rig is
 * built and before the start call that reads them. Destroyed objects are checked one frame later,
 * because destroys wait for the frame's end. Expected positions and angles belong to the small
 * test templates, so a change there must be matched here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FlowRig.h"
#include "game/storage/PreConsts.h"

using namespace flowtest;

namespace {

// Stage keys a new game must clear, each set to a non-zero value first.
void DirtyStageKeys() {
    Prefs::SAVE_ClickRemoteDroneFirst = 1;
    Prefs::SAVE_ClickTeleDroneFirst = 1;
    Prefs::SAVE_LEVEL_GAME = 2;
    Prefs::SAVE_REMOTECONTROL = 1;
    // A continue drops a stored 1 as well, so a larger value is used to show what a new game
    // clears.
    Prefs::SAVE_DRONECONTROL = 3;
    Prefs::SAVE_DROP_HIDE_TUTORIALS = 1;
    Prefs::SAVE_INTROGAME = 1;
    Prefs::SAVE_DRONECONTROLFIRST = 1;
}

}  // namespace

TEST(GameController, FreshPlayLoadsMap1AtStageZeroWithPawnsAtTheirSpawns) {
    FlowRig r("play");
    DirtyStageKeys();
    // These counters live in the controller and not in the stored keys, so they are made dirty
    // separately.
    r.gc->theNumberOfItems[3].number = 5;
    r.gc->numberKeys[1].number = 2;
    r.hud->tutorials.tutorialsPaper = true;

    r.gc->PlayGame();

    // The casts read each stored key into a plain number, which lets one loop check all eight. A
    // failure therefore does not say which key was left.
    for (int key :
         {int(Prefs::SAVE_ClickRemoteDroneFirst), int(Prefs::SAVE_ClickTeleDroneFirst), int(Prefs::SAVE_LEVEL_GAME),
          int(Prefs::SAVE_REMOTECONTROL), int(Prefs::SAVE_DRONECONTROL), int(Prefs::SAVE_DROP_HIDE_TUTORIALS),
          int(Prefs::SAVE_INTROGAME), int(Prefs::SAVE_DRONECONTROLFIRST)})
        EXPECT_EQ(key, 0);
    ASSERT_TRUE(r.map());
    EXPECT_EQ(r.map()->gameObject()->name, "Map1");
    EXPECT_EQ(MapController::ins, r.map());
    EXPECT_TRUE(r.map()->mapActive[0]->activeSelf());
    EXPECT_FALSE(r.map()->mapActive[1]->activeSelf());
    EXPECT_FALSE(r.map()->mapActive[2]->activeSelf());
    EXPECT_TRUE(r.gc->inGame);
    EXPECT_FALSE(r.gc->loseGame);
    EXPECT_FALSE(r.gc->moveDrone);

    ASSERT_TRUE(r.player());
    ExpectNear(r.player()->transform()->position(), {1, 0, 1});
    EXPECT_FLOAT_EQ(r.player()->speed, 7.0f);
    ExpectNear(r.player()->velocity, {0, -40, 0});
    EXPECT_EQ(r.player()->setCamControl->tempCamTarget, (Vector2{0, 0}));
    ASSERT_TRUE(r.drone());
    ExpectNear(r.drone()->transform()->position(), {2, 1, 2});
    // Both are off straight after a new game; the drone switch test finds them on once ChangeDrone
    // has run.
    EXPECT_FALSE(r.drone()->gameObject()->GetComponent<TweenAnimation>()->enabled());
    EXPECT_FALSE(r.drone()->gameObject()->GetComponent<TweenVisualManager>()->enabled());

    EXPECT_EQ(r.gc->theNumberOfItems[3].number, 0);
    EXPECT_EQ(r.gc->theNumberOfItems[3].quantityToReach, 3);  // left as the scene has it
    EXPECT_EQ(r.gc->numberKeys[1].number, 0);
    EXPECT_FALSE(r.hud->tutorials.tutorialsPaper);

    // A second start replaces the map: the old one is gone once the frame ends.
    Ref<MapController> first = r.map();
    r.gc->PlayGame();
    // The old map is still held by a Ref, which turns null when its object is destroyed, so the
    // check after the next frame can prove it gone.
    EXPECT_NE(r.map(), first.get());
    r.Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(MapController::ins, r.map());
}

TEST(GameController, ContinueOnStageTwoUsesTheThirdLoadPointsAndTakesTheDroneAway) {
    FlowRig r("continue");
    Prefs::SAVE_LEVEL_GAME = 2;
    Prefs::SAVE_REMOTECONTROL = 1;
    Prefs::SAVE_DRONECONTROL = 2;
    Prefs::SAVE_ClickTeleDroneFirst = 1;

    r.gc->LoadGame();

    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 2);
    EXPECT_EQ(Prefs::SAVE_INTROGAME, 1);
    // On stage 2 even a stored 2 is dropped, though the same value survives a continue on stage 1.
    EXPECT_EQ(Prefs::SAVE_REMOTECONTROL, 0);
    EXPECT_EQ(Prefs::SAVE_DRONECONTROL, 0);
    EXPECT_EQ(Prefs::SAVE_ClickTeleDroneFirst, 1);  // no other key is reset
    EXPECT_FALSE(r.map()->mapActive[0]->activeSelf());
    EXPECT_TRUE(r.map()->mapActive[2]->activeSelf());
    // The stage number is used directly as an index: stage 2 takes the third load points, {23, 0,
    // 0} and {24, 1, 0}, where stage 0 gives {1, 0, 1} and {2, 1, 2}.
    ExpectNear(r.player()->transform()->position(), {23, 0, 0});
    ExpectNear(r.drone()->transform()->position(), {24, 1, 0});
    EXPECT_EQ(r.player()->setCamControl->tempCamTarget, (Vector2{0, -180}));
    EXPECT_TRUE(r.DroneTweensEnabled());  // only a new game holds them back
    // The intro was seen, so the map opens in its after-intro state.
    EXPECT_FALSE(r.Find("IntroProps")->activeSelf());
    EXPECT_TRUE(r.Find("AfterIntro")->activeSelf());
}

TEST(GameController, ASingleBatteryDoesNotSurviveAStartButAUsableDroneDoes) {
    struct Case {
        bool newGame;
        int stage;
        int stored;
        int expected;
    };
    // On a continue at stage 1 a stored 1 becomes 0 and a 2 stays 2. At stage 0 a 1 becomes 0
    // whether the run is continued or new. Each case gets a fresh rig, so no state carries over.
    for (Case c : {Case{false, 1, 1, 0}, Case{false, 1, 2, 2}, Case{false, 0, 1, 0}, Case{true, 0, 1, 0}}) {
        FlowRig r("battery");
        Prefs::SAVE_LEVEL_GAME = c.stage;
        Prefs::SAVE_DRONECONTROL = c.stored;
        if (c.newGame) r.gc->PlayGame();
        else r.gc->LoadGame();
        EXPECT_EQ(Prefs::SAVE_DRONECONTROL, c.expected) << "stage " << c.stage << " stored " << c.stored;
    }
}

TEST(GameController, TheHighestMapsCounterIsClearedOnEveryStart) {
    FlowRig r("update-level");
    r.gc->theNumberOfItems[4].number = 3;
    r.gc->UpdateLevel();  // map 0 names counter 4
    EXPECT_EQ(r.gc->theNumberOfItems[4].number, 0);
    // The rig has six counters, 0 to 5, so the index must be checked before it is used.
    r.gm->map[0].locationItem = 40;  // beyond the counters: ignored, no crash
    r.gc->UpdateLevel();
}

TEST(GameController, ReviveAtTheFirstCheckpointRecreatesThePawnsAndResetsTheStage) {
    FlowRig r("revive");
    r.gc->PlayGame();
    r.ui->ShowUI(MenuUI::GamePlay);
    r.Frames(1);
    // A Ref and not a plain pointer, so that it reads null once the pawn is destroyed.
    Ref<PlayerMovement> oldPlayer = r.player();
    // Moved far off, so finding the drone at {2, 1, 2} after the revive proves it was placed anew.
    r.drone()->transform()->SetPosition({50, 50, 50});

    // A death: the lose path hides the HUD and switches the map off.
    r.gc->inGame = false;
    r.gc->loseGame = true;
    r.ui->ShowUI(MenuUI::None);
    // Nothing here destroys the pawns directly; hiding the screen and switching the map off must
    // bring that about.
    r.map()->gameObject()->SetActive(false);
    r.Frames(1);
    EXPECT_FALSE(oldPlayer);
    EXPECT_FALSE(r.gc->droneMovement);

    // Picks the checkpoint within the current stage: 0 puts the player at {5, 0, 5} and 1 at {6,
    // 0, 6}, each with its own view angles. The drone goes back to the stage's load point and not
    // to the checkpoint.
    r.gc->vtSpawnAgain = 0;
    r.gc->PlayAgain();
    EXPECT_TRUE(r.map()->gameObject()->activeSelf());
    EXPECT_TRUE(r.gc->inGame);
    EXPECT_FALSE(r.gc->loseGame);
    ASSERT_TRUE(r.player());
    ExpectNear(r.player()->transform()->position(), {5, 0, 5});
    EXPECT_EQ(r.player()->setCamControl->tempCamTarget, (Vector2{10, 45}));
    EXPECT_FLOAT_EQ(r.player()->speed, 7.0f);
    ExpectNear(r.player()->velocity, {0, -40, 0});
    ASSERT_TRUE(r.drone());
    ExpectNear(r.drone()->transform()->position(), {2, 1, 2});
    EXPECT_TRUE(r.Find("Reset")->activeSelf());

    // The second checkpoint of the same stage.
    r.gc->DisableGamePlay();
    // Lets the first revive's pawns go before the next revive creates new ones. This time the map
    // was never switched off, and PlayAgain has to work from that state too.
    r.Frames(1);
    r.gc->vtSpawnAgain = 1;
    r.gc->PlayAgain();
    ExpectNear(r.player()->transform()->position(), {6, 0, 6});
    EXPECT_EQ(r.player()->setCamControl->tempCamTarget, (Vector2{0, 90}));
}

TEST(GameController, SwitchingToTheDroneAndBackTwiceKeepsTheDroneAnimationsRunning) {
    FlowRig r("drone-switch");
    r.gc->PlayGame();
    r.ui->ShowUI(MenuUI::GamePlay);
    // The rig keeps the remote hidden, so it is shown first to give the switch something to hide.
    r.remote->SetActive(true);
    auto* sel = r.hud->selection->GetComponent<SelectionManager>();

    // The second round starts from what the first left behind, so anything the way back fails to
    // restore is caught.
    for (int round = 0; round < 2; ++round) {
        r.gc->ChangeDrone();
        EXPECT_TRUE(r.gc->moveDrone);
        EXPECT_TRUE(r.droneControl->activeSelf());
        EXPECT_TRUE(r.filter->enabled());
        EXPECT_FALSE(r.hud->drone.btnTeleportDrone->activeSelf());
        EXPECT_FALSE(r.hud->controls.btnUse->activeSelf());
        EXPECT_FALSE(r.hud->controls.btnJump->activeSelf());
        EXPECT_FALSE(r.hud->boost.btnRewardSpeed->activeSelf());
        EXPECT_FLOAT_EQ(sel->distanceRaycast, 3.0f);
        EXPECT_FALSE(r.playerPivot()->activeSelf());
        EXPECT_FALSE(r.player()->canMove);
        EXPECT_FALSE(r.player()->setCamControl->enabled());
        EXPECT_TRUE(r.dronePivot()->activeSelf());
        EXPECT_TRUE(r.drone()->canMove);
        EXPECT_TRUE(r.drone()->setCamControl->enabled());
        EXPECT_FALSE(r.droneBody()->activeSelf());
        EXPECT_TRUE(r.DroneTweensEnabled());
        EXPECT_FALSE(r.remote->activeSelf());

        r.gc->ChangeDrone();
        EXPECT_FALSE(r.gc->moveDrone);
        EXPECT_FALSE(r.droneControl->activeSelf());
        EXPECT_FALSE(r.filter->enabled());
        EXPECT_TRUE(r.hud->drone.btnTeleportDrone->activeSelf());
        EXPECT_TRUE(r.hud->controls.btnUse->activeSelf());
        EXPECT_TRUE(r.hud->controls.btnJump->activeSelf());
        EXPECT_TRUE(r.hud->boost.btnRewardSpeed->activeSelf());
        EXPECT_FLOAT_EQ(sel->distanceRaycast, 10.0f);
        EXPECT_TRUE(r.playerPivot()->activeSelf());
        EXPECT_TRUE(r.player()->canMove);
        EXPECT_TRUE(r.player()->setCamControl->enabled());
        EXPECT_FALSE(r.dronePivot()->activeSelf());
        EXPECT_FALSE(r.drone()->canMove);
        EXPECT_FALSE(r.drone()->setCamControl->enabled());
        EXPECT_TRUE(r.droneBody()->activeSelf());
        // The animations stay on after control returns to the player; only steering, camera and
        // body change over.
        EXPECT_TRUE(r.DroneTweensEnabled());
        EXPECT_TRUE(r.remote->activeSelf());
    }
}

TEST(GameController, DisableGamePlayDropsTheCarriedBlockAndHidesTheDroneControls) {
    FlowRig r("disable");
    r.gc->PlayGame();
    // A carried block is a child of gc->parentBlock, so an anchor with one child is enough to set
    // up the carrying.
    GameObject* anchor = r.Obj("CarryAnchor");
    r.w.FinishConstruction(anchor);
    GameObject* block = r.Obj("Block", anchor);
    r.w.FinishConstruction(block);
    r.gc->parentBlock = anchor->transform();
    // Switching to the drone turns its controls and the filter on, so finding them off afterwards
    // is the work of DisableGamePlay.
    r.gc->ChangeDrone();

    r.gc->DisableGamePlay();
    EXPECT_FALSE(block->activeSelf());
    // The block must leave the anchor as well as being hidden, or the anchor would still hold it
    // in the next run.
    EXPECT_EQ(block->transform()->parent(), nullptr);
    EXPECT_FALSE(r.remote->activeSelf());
    EXPECT_FALSE(r.droneControl->activeSelf());
    EXPECT_FALSE(r.filter->enabled());
    r.Frames(1);
    EXPECT_FALSE(r.gc->playerMovement);
    EXPECT_FALSE(r.gc->droneMovement);
    r.gc->DisableGamePlay();  // nothing left to tear down
}

TEST(GameController, TheRewardsPopupComesTenScaledSecondsAfterTheZoneAsks) {
    FlowRig r("rewards-wait");
    r.popups->itemRewardsPopup->namePop = "Key";  // the offer named last shows again
    r.gc->TimeShowPoupRewardsBox(3, 4);
    EXPECT_EQ(r.gc->numberMissions, 3);
    EXPECT_EQ(r.gc->numberConditions, 4);

    Time::SetTimeScale(0.0f);
    // Still runs 120 steps of 0.25 s, three times the wait, but at scale zero none of it counts.
    r.Seconds(30.0f);
    EXPECT_FALSE(r.rewards->activeSelf());  // a paused game does not count down
    Time::SetTimeScale(1.0f);
    // 9.5 s is 38 steps, and the next 0.5 s adds two: 40 x 0.25 s is exactly 10 s. Quarters add up
    // without rounding, so the popup cannot slip by a step.
    r.Seconds(9.5f);
    EXPECT_FALSE(r.rewards->activeSelf());
    r.Seconds(0.5f);
    EXPECT_TRUE(r.rewards->activeSelf());

    // Asking again while it is open leaves it as it is.
    r.gc->TimeShowPoupRewardsBox(1, 1);
    // Waits the full ten seconds again, so a countdown started by the second request would have
    // run out by the check.
    r.Seconds(10.0f);
    EXPECT_TRUE(r.rewards->activeSelf());
}

TEST(GameManager, DebugKeysRewriteOnlyTheStoredStage) {
    FlowRig r("keys");
    Prefs::SAVE_LEVEL_GAME = 1;
    r.Press("K");
    r.Frames(1);
    r.Release("K");
    r.Frames(1);
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 2);
    // K raises the stage and also stores 2 here, a count that a continue on stage 1 keeps.
    EXPECT_EQ(Prefs::SAVE_DRONECONTROL, 2);
    r.Press("L");
    r.Frames(1);
    r.Release("L");
    r.Frames(1);
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 1);
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST(GameManager, ListFileWrappersStartFromTheirDefaultEntry) {
    FlowRig r("lists");
    EXPECT_EQ(r.gm->LoadMap(), (std::vector<int>{0}));
    // Reading creates no file; the default entry exists only in memory until something is saved.
    EXPECT_FALSE(std::filesystem::exists(PreConsts::Path_SAVE_MAP()));
    EXPECT_EQ(r.gm->LoadFbLevelStartMap(), (std::vector<std::string>{""}));

    // Saving 2, 1, 2 gives {0, 2, 1}: the default stays in front, new entries go to the end
    // unsorted, and the repeated 2 is not added again.
    r.gm->SaveMap(2);
    r.gm->SaveMap(1);
    r.gm->SaveMap(2);
    EXPECT_EQ(r.gm->LoadMap(), (std::vector<int>{0, 2, 1}));
    r.gm->SaveFbLevelStartMap("START_LEVEL_001");
    EXPECT_EQ(r.gm->LoadFbLevelStartMap(), (std::vector<std::string>{"", "START_LEVEL_001"}));

    // A damaged file reads as missing.
    { std::ofstream(PreConsts::Path_SAVE_MAP(), std::ios::trunc) << "not a list"; }
    // The stream above is a temporary that closes with its statement, so the bad text is on disk
    // before this read.
    EXPECT_EQ(r.gm->LoadMap(), (std::vector<int>{0}));
}

TEST(GameController, AStoredMapIndexPastTheTablePlaysTheLastMap) {
    FlowRig r("level-past-table");
    Prefs::LEVEL = 7;  // the table holds one map
    eng::Log::Clear();
    r.gc->PlayGame();
    ASSERT_TRUE(r.map());
    EXPECT_EQ(r.map()->gameObject()->name, "Map1");
    EXPECT_EQ(r.gc->numLevel, 0);
    // The index is cut to the last map, 1 - 1 = 0, and written back, so the next start reads a
    // valid one.
    EXPECT_EQ(Prefs::LEVEL, 0);
    EXPECT_TRUE(eng::Log::Contains("Stored map index 7 is outside the 1 maps; playing map 0"));
}
