// Stage 3 played alone from its landing (--stage 3, as Continue would), with
// deaths cut into its shipped script, and after stage 2's exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameRun.h"

using namespace playthrough;

// The map's last stage from Continue: the pump room's puzzles in their order
// (the wiper switches, the valve, the drawer's key, the pump button, the lock
// panel, the dial with one wrong check, the hammer and both tubes), the thorn
// door, the pole run over the thorns with the wind and the road, the lift
// hall's door and panes, one catch by the monster and the revive at the
// vestibule, and the lift that ends the map on the chapter-complete screen.
TEST(StagePlaythrough, StageThreeEndsTheMapWithTheLiftAfterOneDeathAndRevive) {
    const GameRun run = RunGame("stage3", "--autoplay --stage 3");
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    EXPECT_EQ(Kind(run, "screen: show "),
              (std::vector<std::string>{"HomeUI", "GamePlayUI", "LoseUI", "GamePlayUI", "WinFullChapterUI"}));
    EXPECT_TRUE(InOrder(Trail(run), {
                                        "storage: key Save_level_Game 3",
                                        "analytics: PLAY_LEVEL_004",
                                        "sound: Wipers",
                                        "sound: ActiveLight",
                                        "sound: Wipers",
                                        "sound: DischargeTestTube",
                                        "sound: DragDrawer",
                                        "sound: PickKey",
                                        "sound: Wipers",
                                        "sound: OpenDoorKey",
                                        "sound: RotLockCircle",
                                        "sound: NotOpenDoorKey",
                                        "sound: CkeckUnlockLockCircle",
                                        "sound: CkeckUnlockLockCircle",
                                        "sound: OpenDoor",
                                        "sound: PickKey",
                                        "sound: BrokenGlass",
                                        "sound: OpenDoorNotKey",
                                        "sound: OpenDoor",
                                        "sound: SharpThornPoke",
                                        "sound: JumpingPoleFall",
                                        "sound: WindBlow",
                                        "sound: JumpingPoleFall",
                                        "sound: OpenRoad",
                                        "sound: OpenDoor",
                                        "sound: BrokenGlass",
                                        "analytics: LOSE_LEVEL_004",
                                        "sound: LoseScreen",
                                        "screen: show LoseUI",
                                        "analytics: VIDEO_REWARD_AD_SHOW",
                                        "sound: BackGroundIngame",
                                        "screen: show GamePlayUI",
                                        "analytics: CHECK_REVIVE 1",
                                        "sound: OpenDoorNotKey",
                                        "sound: Wipers",
                                        "sound: MoveEvelator",
                                        "sound: BackGround",
                                        "analytics: WIN_LEVEL_004",
                                        "sound: WinScreen",
                                        "screen: show WinFullChapterUI",
                                        "storage: key Level_End 1",
                                    }));
    const std::vector<std::string> trail = Trail(run);
    auto count = [&](const char* line) { return std::count(trail.begin(), trail.end(), std::string(line)); };
    EXPECT_EQ(count("analytics: LOSE_LEVEL_004"), 1);
    EXPECT_EQ(count("analytics: CHECK_REVIVE 1"), 1);
    EXPECT_EQ(count("sound: CkeckUnlockLockCircle"), 3) << "three steps solve the dial";
    EXPECT_EQ(count("sound: JumpingPoleFall"), 3) << "three groups of poles";
    EXPECT_EQ(count("sound: BrokenGlass"), 6) << "two shattered tubes and both panes";
    // The stage had been started on the way there: Continue does not send its start again,
    // and the map number is left alone.
    EXPECT_EQ(count("analytics: START_LEVEL_004"), 0);
    for (const std::string& l : trail) EXPECT_NE(l.rfind("storage: key Level ", 0), 0u) << l;
}

// A death in the thorn hall: the player drops off the entry platform onto the
// thorn floor under the first pole and stays there (a poke or the pole gets
// them, whichever comes first). The revive at the thorn door's retry point
// finds the hall as it was before the run (the poles up and hidden, the road
// gone), and the run over the poles then plays as the shipped script has it.
TEST(StagePlaythrough, AThornHallDeathRevivesAtTheThornDoorWithTheHallReset) {
    const std::string whole = ShippedScript("stage3.txt");
    const size_t cut = whole.find("# The thorn hall:");
    const size_t resume = whole.find("# Back into the platform's south-east corner", cut);
    ASSERT_NE(cut, std::string::npos);
    ASSERT_NE(resume, std::string::npos);
    const GameRun run = RunStageScript("thorn-death", 3,
                                       whole.substr(0, resume) +
                                           "joystick up 0.35s\nwait 1s\njoystick up 1.05s\n"
                                           "wait active LoseUI 10s\nwait 1s\ntap BtnRevive\nwait active GamePlay 30s\n"
                                           "assert near Player 300 0.5 8 0.4\nassert inactive Pole0\n"
                                           "assert inactive Shadow0\nassert inactive Road\n" +
                                           whole.substr(resume));
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    EXPECT_TRUE(InOrder(trail, {"sound: OpenDoorNotKey", "analytics: LOSE_LEVEL_004", "screen: show LoseUI",
                                "screen: show GamePlayUI", "analytics: CHECK_REVIVE 1", "sound: JumpingPoleFall",
                                "sound: JumpingPoleFall", "sound: JumpingPoleFall", "sound: OpenRoad",
                                "analytics: LOSE_LEVEL_004", "screen: show WinFullChapterUI"}));
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: LOSE_LEVEL_004"), 2);
}

// Home from the pause popup in the thorn hall's doorway (the pump room solved,
// the thorn door's retry point taken) and Continue: stage 3 is rebuilt from its
// landing, every puzzle fresh (the tubes whole, the pump room dark, the lock
// panel and the dial dead), the drone's buttons shown and the stage's play
// event sent again, with no revive.
TEST(StagePlaythrough, HomeAndContinueInStageThreeRebuildTheStageFromItsLanding) {
    const GameRun run =
        RunStageCut("stage3-continue", 3, "# The thorn hall:",
                    "assert inactive Map1/Stage3/R1PumpRoom/TubeA/Tube\n"
                    "wait 0.6s\ntap BtnPause\nwait 0.5s\ntap BtnHome\n"
                    "wait active HomeUI 10s\nwait 0.5s\ntap BtnContinue\nwait active GamePlay 5s\nwait 1s\n"
                    "assert near Player 300 0 -28 0.3\n"
                    "assert active Map1/Stage3/R1PumpRoom/TubeA/Tube\n"
                    "assert active Map1/Stage3/R1PumpRoom/TubeB/Tube\n"
                    "assert inactive Map1/Stage3/R1PumpRoom/PumpLights\n"
                    "assert active Map1/Stage3/PassageAndVault/Hammer\n"
                    "assert active BtnChangeCamDrone\n");
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    EXPECT_TRUE(InOrder(trail, {"analytics: PLAY_LEVEL_004", "sound: OpenDoorNotKey", "screen: show HomeUI",
                                "screen: show GamePlayUI", "analytics: PLAY_LEVEL_004"}));
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: PLAY_LEVEL_004"), 2);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: CHECK_REVIVE 1"), 0);
    for (const std::string& l : trail) EXPECT_NE(l, "storage: key Save_level_Game 0") << "Continue replays stage 3";
}

// The last stretch of the whole-map run, as far as the stage scripts chain
// today: the garden from its Continue through its exit straight into the pump
// works (reached by playing, not by Continue), and on to the lift. The trail is
// the whole map's from there: the garden won, the last stage saved and started
// once, the started-level list ending with it, and the map's end stored.
TEST(StagePlaythrough, TheGardensExitLeadsIntoTheLastStageWhichEndsTheMap) {
    const std::string scripts = std::string(GAME_SOURCE_DIR) + "/content/scripts/";
    const GameRun run =
        RunStageScript("stages-2-3", 2, "include " + scripts + "stage2.txt\ninclude " + scripts + "stage3.txt\n");
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    EXPECT_TRUE(
        InOrder(trail, {"analytics: PLAY_LEVEL_003", "analytics: WIN_LEVEL_003", "storage: key Save_level_Game 3",
                        "analytics: PLAY_LEVEL_004",
                        "storage: file fbLevelStartMap.vyr [\"\", START_LEVEL_001, START_LEVEL_002, "
                        "START_LEVEL_003, START_LEVEL_004]",
                        "analytics: START_LEVEL_004", "sound: Wipers", "sound: OpenRoad", "analytics: WIN_LEVEL_004",
                        "screen: show WinFullChapterUI", "storage: key Level_End 1"}));
    auto count = [&](const std::string& line) { return std::count(trail.begin(), trail.end(), line); };
    EXPECT_EQ(count("analytics: START_LEVEL_004"), 1);
    EXPECT_EQ(count("analytics: WIN_LEVEL_004"), 1);
    EXPECT_EQ(count("storage: key Save_level_Game 3"), 1) << "the lift leaves the stage key alone";
    EXPECT_GE(count("analytics: CHECK_REVIVE 1"), 1) << "a death and a revive on the way";
}

// The valve's wheel turned on and back: draining starts at the first full turn
// and falls silent when the wheel is turned back below it; the pause popup
// over the wheel leaves the wheel up; turned on again it drains again. The
// player leaves the wheel and takes the drone, and the water running out later
// leaves the drone's view alone.
TEST(StagePlaythrough, TheValveTurnedBackStopsDrainingAndTheWaterRunningOutKeepsTheDronesView) {
    const GameRun run = RunStageCut("stage3-valve", 3, "# The valve: eight turns",
                                    "look 300 -40 0.5s\njoystick up 0.44s\nwait active BtnUse 2s\ntap BtnUse\n"
                                    "wait active SteeringWheelUI 3s\n"
                                    "turn SteeringWheelUI 1.5 90 1s\nwait 0.5s\n"
                                    "turn SteeringWheelUI -1 90 1s\nwait 0.5s\n"
                                    "tap BtnPause\nwait 0.5s\ntap BtnResume\nwait 0.5s\n"
                                    "assert active SteeringWheelUI\n"
                                    "turn SteeringWheelUI 4 90 2s\ntap ExitSteering\n"
                                    "wait inactive SteeringWheelUI 2s\n"
                                    "tap BtnChangeCamDrone\nwait 1s\nassert inactive Player/CamTarget\n"
                                    "wait 40s\nassert inactive Player/CamTarget\n");
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    EXPECT_TRUE(InOrder(run.lines, {"sound: audio play DischargeTestTube", "sound: audio stop DischargeTestTube",
                                    "screen: show PausePopup", "screen: hide PausePopup",
                                    "sound: audio play DischargeTestTube", "sound: audio stop DischargeTestTube"}));
}

// The autoplay keeps the reward offers' gate shut for the whole run, however
// long the player takes: a stage started as Continue would waits for the remote
// settings, so its ad countdown is theirs and not the built-in minute.
TEST(StagePlaythrough, AStageRunThatTakesItsTimeMeetsNoRewardOffer) {
    const std::string whole = ShippedScript("stage3.txt");
    const std::string start = "wait active GamePlay 15s\n";
    const size_t at = whole.find(start);
    ASSERT_NE(at, std::string::npos);
    const std::string slow = whole.substr(0, at + start.size()) + "wait 70s\n" + whole.substr(at + start.size());
    const GameRun run = RunStageScript("stage3-slow", 3, slow);
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> screens = Kind(run, "screen: show ");
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "ItemRewardsPopup"), 0);
    EXPECT_EQ(screens.back(), "WinFullChapterUI");
}
