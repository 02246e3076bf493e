// The shipped autoplay, run as a player would see it: the game binary plays
// Map1 headless from the home screen as far as its stages are built, and one
// stage at a time with --stage; each trace must show the screens, sounds,
// analytics events, progress keys and list files of that path in order.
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

namespace {

class Playthrough : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = new GameRun(RunGame("autoplay", "--autoplay")); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static const GameRun& run() { return *run_; }

private:
    static inline GameRun* run_ = nullptr;
};

}  // namespace

TEST_F(Playthrough, AutoplayPlaysTheWholeMapAndExitsZero) {
    EXPECT_EQ(run().exitCode, 0) << Tail(run());
    // One fall into the pit under the cloud and one revive on the way; in the
    // rail yard the kangaroo at the station calls up an offer with no name yet
    // (nothing to show, it closes at once); in the garden the remote's offer,
    // one flower death and one revive; in the lift
    // hall one catch by the monster and its revive; the lift's chapter-complete
    // screen and its way home.
    EXPECT_EQ(Kind(run(), "screen: show "),
              (std::vector<std::string>{"HomeUI", "IntroUI", "GamePlayUI", "LoseUI", "GamePlayUI", "ItemRewardsPopup",
                                        "ItemRewardsPopup", "LoseUI", "GamePlayUI", "LoseUI", "GamePlayUI",
                                        "WinFullChapterUI", "HomeUI"}));
    // The script's own checks: no walk went astray, and the run ended at home
    // (the pump room's random puzzles skip the buttons they no longer show).
    const std::vector<std::string> checks = Kind(run(), "assert: ");
    EXPECT_FALSE(checks.empty());
    for (const std::string& a : checks) {
        const bool skippedTap = a.rfind("maybe tap ", 0) == 0 && a.find(" skipped (line") != std::string::npos;
        EXPECT_TRUE(skippedTap || a.find(" ok (line") != std::string::npos) << a;
    }
}

// Every stage's bookkeeping in the one run: each stage played, started and won
// once in order, the started-level list growing by one a stage, the stage key
// stopping at the last stage (Continue replays it), and the chapter-complete
// screen naming the last stage's win before the map's end is stored.
TEST_F(Playthrough, TheWholeMapsLevelEventsComeOnceEachInOrder) {
    const std::vector<std::string> trail = Trail(run());
    std::vector<std::string> expected;
    std::string started = "[\"\"";
    for (int stage = 1; stage <= 4; ++stage) {
        const std::string n = "00" + std::to_string(stage);
        started += ", START_LEVEL_" + n;
        expected.push_back("analytics: PLAY_LEVEL_" + n);
        expected.push_back("storage: file fbLevelStartMap.vyr " + started + "]");
        expected.push_back("analytics: START_LEVEL_" + n);
        expected.push_back("analytics: WIN_LEVEL_" + n);
        if (stage < 4) expected.push_back("storage: key Save_level_Game " + std::to_string(stage));
    }
    expected.insert(expected.end(),
                    {"screen: show WinFullChapterUI", "storage: key Level_End 1", "screen: show HomeUI"});
    EXPECT_TRUE(InOrder(trail, expected));
    auto count = [&](const std::string& line) { return std::count(trail.begin(), trail.end(), line); };
    for (int stage = 1; stage <= 4; ++stage) {
        const std::string n = "00" + std::to_string(stage);
        for (const char* kind : {"analytics: PLAY_LEVEL_", "analytics: START_LEVEL_", "analytics: WIN_LEVEL_"})
            EXPECT_EQ(count(kind + n), 1) << kind << n;
    }
    EXPECT_EQ(count("storage: key Save_level_Game 4"), 0) << "Continue after the map replays its last stage";
    EXPECT_EQ(Kind(run(), "storage: key Save_level_Game ").back(), "3");
    EXPECT_EQ(count("storage: key Level_End 1"), 1);
}

// A new game on a fresh profile: the home screen's first-run keys, the new game's
// stage keys and started-level list, the opening skipped, the suggestion tapped
// away, then the remote with its use tutorial, the batteries, the egg, key and
// key door, the drone and its four buttons, the fall into the cloud's pit and
// the revive at the playroom door, the wheels, the stick and the blue slide.
TEST_F(Playthrough, TheTrailOfANewGameComesInOrder) {
    EXPECT_TRUE(
        InOrder(Trail(run()), {
                                  "sound: BackGround",
                                  "screen: show HomeUI",
                                  "storage: key First_Game 1",
                                  "storage: key Save_Sensitivity 0.5",
                                  "storage: key SAVE_ClickRemoteDroneFirst 0",
                                  "storage: key SAVE_ClickTeleDroneFirst 0",
                                  "storage: key Save_level_Game 0",
                                  "storage: key Save_RemoteControl 0",
                                  "storage: key Save_DroneControl 0",
                                  "storage: key Save_Drop_Hide_Tutorials 0",
                                  "storage: key Save_IntroGame 0",
                                  "storage: key Save_DroneControlFirst 0",
                                  "screen: show IntroUI",
                                  "sound: BackGroundIngame",
                                  "analytics: PLAY_LEVEL_001",
                                  "storage: file fbLevelStartMap.vyr [\"\", START_LEVEL_001]",
                                  "analytics: START_LEVEL_001",
                                  "screen: show GamePlayUI",
                                  "storage: key Save_IntroGame 1",
                                  "storage: key Save_Drop_Hide_Tutorials 1",
                                  // The remote: its use tutorial and voice line, the drone still without batteries.
                                  "sound: PickKey",
                                  "storage: key Tutorial 1",
                                  "sound: map1VoiceC2",
                                  "storage: key Save_DroneControl 0",
                                  "storage: key Save_RemoteControl 1",
                                  // The first battery: the count speaks.
                                  "storage: key Save_DroneControl 1",
                                  "sound: PickKey",
                                  "sound: map1VoiceC3",
                                  "analytics: PICK_UP_BATTERY_1",
                                  // The egg opens on the key; the key; the key door it opens.
                                  "sound: OpenDoorNotKey",
                                  "sound: OpenDoor",
                                  "sound: PickKey",
                                  "analytics: CLICK_KEY_TUTORIALS",
                                  "storage: key CLICK_KEY_TUTORIALS 1",
                                  "sound: OpenDoorKey",
                                  "sound: OpenDoor",
                                  // The second battery brings the drone and its panel.
                                  "storage: key Save_DroneControl 2",
                                  "sound: PickKey",
                                  "storage: key Save_DroneControlFirst 1",
                                  "analytics: PICK_UP_BATTERY_2",
                                  // Recalled, flown: the first button brings the springboard.
                                  "storage: key SAVE_ClickTeleDroneFirst 1",
                                  "sound: map1VoiceC5",
                                  "storage: key Save_FirstCheckDrone 1",
                                  "storage: key SAVE_ClickRemoteDroneFirst 1",
                                  "analytics: DRONE_CLICK_BUTTON_1",
                                  "sound: OpenDoorNotKey",
                                  "sound: OpenRoad",
                                  // The fall into the cloud's pit and the revive at the playroom door.
                                  "sound: BackGround",
                                  "analytics: LOSE_LEVEL_001",
                                  "sound: LoseScreen",
                                  "screen: show LoseUI",
                                  "analytics: VIDEO_REWARD_AD_SHOW",
                                  "sound: BackGroundIngame",
                                  "screen: show GamePlayUI",
                                  "analytics: CHECK_REVIVE 1",
                                  // Thrown up by the springboard (silently) onto Ledge A: the boxing arm's
                                  // button makes the bridge to Ledge B; the vent's button raises the toy box,
                                  // the cloud's button swings the cloud.
                                  "analytics: DRONE_CLICK_BUTTON_2",
                                  "sound: OpenDoorNotKey",
                                  "analytics: DRONE_CLICK_BUTTON_3",
                                  "sound: OpenDoorNotKey",
                                  "analytics: DRONE_CLICK_BUTTON_4",
                                  "sound: OpenDoorNotKey",
                                  // The reveal wheel, the glasses wheel, the stick.
                                  "sound: ClickButton3D",
                                  "analytics: CLICK_STEERING_WHEEL",
                                  "sound: StreeringWheel",
                                  "sound: ClickButton3D",
                                  "sound: CorrectCheckLamp",
                                  "analytics: CLICK_STICK_KANGAROO",
                                  "sound: PickKey",
                                  "sound: OpenDoor",
                                  // The blue slide: 4.5 s into the ride the game moves on to stage 1.
                                  "sound: MoveSlide",
                                  "sound: MoveSlide",
                                  "analytics: WIN_LEVEL_001",
                                  "storage: key Save_level_Game 1",
                                  "analytics: PLAY_LEVEL_002",
                                  "storage: file fbLevelStartMap.vyr [\"\", START_LEVEL_001, START_LEVEL_002]",
                                  "analytics: START_LEVEL_002",
                              }));
    // The key door was never tried without the key; the stage was started once; one death, one revive.
    const std::vector<std::string> trail = Trail(run());
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: LOSE_LEVEL_001"), 1);
    // (The garden's flower death and the lift hall's catch have their own revives.)
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: CHECK_REVIVE 1"), 3);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: LOSE_LEVEL_003"), 1);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: LOSE_LEVEL_004"), 1);
    // (Stage 3's lock panel refuses its wrong tries with the same sound.)
    const auto stageZeroEnd = std::find(trail.begin(), trail.end(), "analytics: WIN_LEVEL_001");
    EXPECT_EQ(std::count(trail.begin(), stageZeroEnd, "sound: NotOpenDoorKey"), 0);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: START_LEVEL_001"), 1);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: START_LEVEL_002"), 1);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: WIN_LEVEL_001"), 1);
    // The garden's exit: stage 3 started once, the progress at its last stage.
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: WIN_LEVEL_003"), 1);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: START_LEVEL_004"), 1);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "storage: key Save_level_Game 3"), 1);
    for (const char* once :
         {"analytics: PICK_UP_BATTERY_1", "analytics: PICK_UP_BATTERY_2", "analytics: CLICK_KEY_TUTORIALS",
          "analytics: DRONE_CLICK_BUTTON_1", "analytics: DRONE_CLICK_BUTTON_2", "analytics: DRONE_CLICK_BUTTON_3",
          "analytics: DRONE_CLICK_BUTTON_4", "analytics: CLICK_STEERING_WHEEL", "analytics: CLICK_STICK_KANGAROO",
          "sound: map1VoiceC2", "sound: map1VoiceC3", "sound: map1VoiceC5", "storage: key Save_DroneControlFirst 1"})
        EXPECT_EQ(std::count(trail.begin(), trail.end(), once), 1) << once;
}

// --stage N starts where Continue at stage N would: the stage's keys on a fresh
// profile, the player at the stage's load point, its play event and no new start.
TEST(StagePlaythrough, EachStageStartsAtItsLoadPointAsContinueWould) {
    struct Case {
        int stage;
        const char* near;  // x y z r of the load point
        const char* play;
    };
    const Case cases[] = {
        {0, "0 3.7 -31 0.6", "analytics: PLAY_LEVEL_001"},
        {1, "100 0.1 -25 0.3", "analytics: PLAY_LEVEL_002"},
        {2, "200 0.1 40 0.3", "analytics: PLAY_LEVEL_003"},
        {3, "300 0.1 -28 0.3", "analytics: PLAY_LEVEL_004"},
    };
    for (const Case& c : cases) {
        const fs::path script = fs::temp_directory_path() / ("stage-start-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(script) << "wait active GamePlay 15s\nassert near Player " << c.near << "\n";
        const GameRun run = RunGame("stage" + std::to_string(c.stage),
                                    "--consent accept --viewer watch --trace --stage " + std::to_string(c.stage) +
                                        " --script '" + script.string() + "'");
        fs::remove(script);
        EXPECT_EQ(run.exitCode, 0) << "stage " << c.stage << "\n" << Tail(run);
        const std::string level = "storage: key Save_level_Game " + std::to_string(c.stage);
        EXPECT_TRUE(InOrder(Trail(run), {level, "screen: show HomeUI", "screen: show GamePlayUI", c.play}))
            << "stage " << c.stage;
        const std::string start = "analytics: START_LEVEL_00" + std::to_string(c.stage + 1);
        const std::vector<std::string> trail = Trail(run);
        EXPECT_EQ(std::count(trail.begin(), trail.end(), start), 0) << "stage " << c.stage;
        // The drone is in hand from stage 1 on; stage 2 takes it away again.
        EXPECT_EQ(std::find(trail.begin(), trail.end(), "storage: key Save_DroneControl 2") != trail.end(),
                  c.stage >= 1)
            << "stage " << c.stage;
        if (c.stage == 2) {
            EXPECT_TRUE(InOrder(trail, {"screen: show HomeUI", "storage: key Save_DroneControl 0"}));
        }
    }
}

// Deaths later in stage 0, each scripted as the shipped stage script up to a
// point and a wrong step there: the revive puts the player at the checkpoint
// last crossed and restores what that checkpoint restores. A fall into the
// cloud's pit with all four drone buttons pressed leaves what they brought in
// place (springboard, bridge, risen toy box, swinging cloud). The red slide's
// ride ends on the spikes (the pit's kangaroo hidden again) and ends there
// again when ridden again; the kill cameras of the spikes and of the west lane
// are off again, so the revived player sees through their own eyes; the
// kangaroo hall's west lane is its kill zone (the
// kangaroo back in its pen, the zone spent: walking in again is no death); a player who waits after the release is
// caught and the kangaroo hops down again from its pen (the release does not replay: it would put it at the window at
// once); the pit under the falling plate is a fall zone (the kangaroo's root switched on again, the plate still rising
// and falling).
TEST(StagePlaythrough, DeathsAtTheLaterCheckpointsReviveThereWithTheirStageRestored) {
    struct Case {
        const char* name;
        const char* cutBefore;  // a comment line of the shipped script
        const char* wrongStep;
        const char* afterRevive;
        int deaths;  // the playroom's fall on the way included
    };
    const Case cases[] = {
        {"red-slide", "# The blue slide", "joystick left 0.7s\njoystick up 1.5s\n",
         "assert near Player 12 5.5 102 0.5\nassert inactive PitKangaroo\n"
         "assert inactive Map1/Stage0/R8SlideGallery/SpikeZone/Cam\n"
         "joystick left 0.7s\njoystick up 1.5s\nwait active LoseUI 15s\n",
         3},
        {"cloud-pit", "# The cloud: step on at its west end",
         "look 600 0 0.5s\njoystick up 1.2s\nwait 0.5s\nlook -300 0 0.5s\njoystick up 0.6s\n",
         "assert near Player 0 0 -11 0.5\nassert active Springboard\nwait 3s\n"
         "assert near Map1/Stage0/R2Playroom/BoxingArmHinge/Arm 5 3.15 7 0.2\nassert near ToyBox -4 3 13 0.2\n"
         "wait near Map1/Stage0/R2Playroom/Cloud/Body 1 5.35 18 0.3 10s\n",
         2},
        {"west-lane", "# Into the east lane:", "joystick left 0.87s\njoystick up 1.6s\n",
         "assert near Player 8 5.5 46.5 0.5\nassert near Kangaroo 3.5 5.5 80 0.3\nassert inactive DieCam\n"
         "joystick up 0.8s\njoystick left 0.87s\njoystick up 1.6s\nwait 0.5s\nassert near Player 3.6 5.5 58.5 0.6\n"
         "assert active GamePlay\n",
         2},
        {"caught", "# The run north along the east lane", "",
         "assert near Player 12.5 5.5 58 0.5\nassert near Kangaroo 3.5 5.5 80 0.3\n"
         "wait near Kangaroo 3.5 5.5 74 0.2 4s\n",
         2},
        {"plate-pit", "# The plate over the pit:",
         // Up first, then down: the walk starts as the plate has just dropped, whatever its phase on arrival.
         "joystick up 1.69s\nwait near Map1/Stage0/R7PlateCorridor/FallingPlate/Plate 12.5 5.35 92 0.05 10s\n"
         "wait near Map1/Stage0/R7PlateCorridor/FallingPlate/Plate 12.5 2.35 92 0.05 10s\n"
         "joystick up 1.2s\n",
         "assert near Player 12.5 5.5 86 0.5\nassert active KangarooRoot\n"
         "wait near Map1/Stage0/R7PlateCorridor/FallingPlate/Plate 12.5 2.35 92 0.05 10s\n"
         "wait near Map1/Stage0/R7PlateCorridor/FallingPlate/Plate 12.5 5.35 92 0.05 10s\n",
         2},
    };
    const std::string whole = ShippedScript("stage0.txt");
    for (const Case& c : cases) {
        const size_t cut = whole.find(c.cutBefore);
        ASSERT_NE(cut, std::string::npos) << c.name;
        const GameRun run = RunScript(
            c.name, whole.substr(0, cut) + c.wrongStep +
                        "wait active LoseUI 15s\nwait 1s\ntap BtnRevive\nwait active GamePlay 30s\n" + c.afterRevive);
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << Tail(run);
        const std::vector<std::string> trail = Trail(run);
        EXPECT_TRUE(InOrder(trail, {"analytics: LOSE_LEVEL_001", "screen: show LoseUI", "screen: show GamePlayUI",
                                    "analytics: CHECK_REVIVE 1"}))
            << c.name;
        EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: LOSE_LEVEL_001"), c.deaths) << c.name;
        EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: WIN_LEVEL_001"), 0) << c.name;
        if (std::string(c.name) == "red-slide") {
            EXPECT_TRUE(InOrder(trail, {"sound: MoveSlide", "sound: SpikeAttackPlayer", "analytics: LOSE_LEVEL_001",
                                        "sound: MoveSlide", "sound: SpikeAttackPlayer", "analytics: LOSE_LEVEL_001"}));
        }
    }
}

// Caught by the kangaroo while flying the drone, or while a speed boost runs:
// the revive starts on foot with the whole HUD (the jump, boost and recall
// buttons back, the drone's panel gone) and the player walks on.
TEST(StagePlaythrough, ARevivedRunStartsOnFootWithItsButtonsWhateverTheDeathCaughtItIn) {
    struct Case {
        const char* name;
        const char* before;  // what the player does as the kangaroo comes
    };
    const Case cases[] = {
        {"caught-flying", "tap BtnChangeCamDrone\nwait 0.5s\nassert active DroneControl\nassert inactive BtnJump\n"},
        {"caught-boosted", "tap BtnRewardSpeed\nwait active PanelSpeed 15s\nassert inactive BtnRewardSpeed\n"},
    };
    for (const Case& c : cases) {
        const GameRun run = RunStageCut(c.name, 0, "# The run north along the east lane",
                                        std::string(c.before) +
                                            "wait active LoseUI 15s\nwait 1s\ntap BtnRevive\n"
                                            "wait active GamePlay 30s\nwait 0.5s\n"
                                            "assert near Player 12.5 5.5 58 0.5\nassert active BtnJump\n"
                                            "assert active BtnRewardSpeed\nassert active BtnTeleportDrone\n"
                                            "assert inactive DroneControl\nassert inactive PanelSpeed\n"
                                            "joystick up 1s\nassert near Player 12.5 5.5 63 0.5\n");
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << Tail(run);
        EXPECT_TRUE(
            InOrder(Trail(run), {"screen: show LoseUI", "screen: show GamePlayUI", "analytics: CHECK_REVIVE 1"}))
            << c.name;
    }
}

// Leaving stage 0 for the home screen (from the pause popup, or by refusing the
// revive) and continuing starts the stage again at its load point: only the
// remote and a drone with both batteries carry over. One battery found is lost
// again and both lie on their shelves; with the drone in hand the batteries
// stay gone and its recall, before the first checkpoint, brings it to the
// start room; the springboard of a refused revive is gone with the rest.
TEST(StagePlaythrough, HomeAndContinueStartTheStageAgainKeepingOnlyTheRemoteAndAWholeDrone) {
    struct Case {
        const char* name;
        const char* cutBefore;
        const char* leave;
        const char* afterContinue;
        const char* keyWritten;  // a key the Continue writes, or ""
    };
    const char* pauseHome = "wait 0.6s\ntap BtnPause\nwait 0.5s\ntap BtnHome\n";
    const Case cases[] = {
        {"one-battery", "# Across to the crate by the east wall", pauseHome,
         "assert active Battery1\nassert active Battery2\nassert inactive BtnChangeCamDrone\n",
         "storage: key Save_DroneControl 0"},
        {"drone-in-hand", "# Recall the drone to the playroom door", pauseHome,
         "assert inactive Battery1\nassert inactive Battery2\nassert inactive Key0\n"
         "assert active Map1/Stage0/R1StartRoom/Egg\n"
         "tap BtnTeleportDrone\nwait 0.5s\nassert near Drone -3.5 1.6 -26.5 0.3\n",
         ""},
        {"revive-refused", "# Revive with the rewarded video", "wait 1s\ntap BtnHome\n",
         "assert inactive Springboard\nassert active BtnChangeCamDrone\n", ""},
    };
    for (const Case& c : cases) {
        const GameRun run = RunStageCut(c.name, 0, c.cutBefore,
                                        std::string(c.leave) +
                                            "wait active HomeUI 10s\nwait 0.5s\ntap BtnContinue\n"
                                            "wait active GamePlay 5s\nwait 2.2s\n"
                                            "assert near Player 0 0 -31 0.3\n"
                                            "assert inactive Map1/Stage0/R1StartRoom/RemoteControl\n" +
                                            c.afterContinue);
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << Tail(run);
        const std::vector<std::string> trail = Trail(run);
        std::vector<std::string> expected = {"screen: show HomeUI", "screen: show GamePlayUI",
                                             "analytics: PLAY_LEVEL_001"};
        if (*c.keyWritten) expected.insert(expected.begin() + 1, c.keyWritten);
        EXPECT_TRUE(InOrder(trail, expected)) << c.name;
        EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: PLAY_LEVEL_001"), 2) << c.name;
        EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: CHECK_REVIVE 1"), 0) << c.name;
    }
}

// The blue slide's switch to stage 1 keeps the pawn with its remote in hand,
// the drone's buttons and a speed boost that is running (it ends on its own
// time in stage 1), and puts the drone at stage 1's load point with its recall
// back at that stage's first point (stage 0 left it at the balcony's).
TEST(StagePlaythrough, TheBlueSlidesSwitchKeepsTheRunningBoostAndStartsTheDroneAfresh) {
    const std::string whole = ShippedScript("stage0.txt");
    const size_t cut = whole.find("# The blue slide");
    ASSERT_NE(cut, std::string::npos);
    const GameRun run = RunScript(
        "slide-switch",
        whole.substr(0, cut) +
            // Twice as fast: half the walk to the slide.
            "tap BtnRewardSpeed\nwait active PanelSpeed 15s\njoystick right 0.25s\njoystick up 0.75s\nwait 5s\n"
            "assert active PanelSpeed\nwait 12s\nassert near Player 100 0 -25 0.5\nassert inactive PanelSpeed\n"
            "assert active BtnRewardSpeed\nassert active HeldRemote\nassert active BtnChangeCamDrone\n"
            "assert near Drone 101.5 1.5 -25 0.5\ntap BtnChangeCamDrone\nwait 0.5s\njoystick up 0.5s\nwait 0.5s\n"
            "tap BtnChangeCamDrone\nwait 0.5s\ntap BtnTeleportDrone\nwait 0.5s\nassert near Drone 101.5 1.5 -25 0.3\n");
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    EXPECT_TRUE(InOrder(Trail(run), {"analytics: WIN_LEVEL_001", "storage: key Save_level_Game 1"}));
    // The drone's and the remote's keys carry over unwritten.
    const std::vector<std::string> trail = Trail(run);
    const auto won = std::find(trail.begin(), trail.end(), "analytics: WIN_LEVEL_001");
    for (const char* reset : {"storage: key Save_DroneControl 0", "storage: key Save_RemoteControl 0"})
        EXPECT_EQ(std::count(won, trail.end(), reset), 0) << reset;
}

// The first battery's offer watched (gate open: no ad countdown left) grants
// the drone at once: both batteries go, the drone's buttons show; recalled
// before the first checkpoint, it comes back to the start room.
TEST(StagePlaythrough, TheFirstBatterysOfferWatchedGrantsTheDroneAndItsRecallIsTheStartRoom) {
    const std::string takeFirst =
        "look -300 0 0.5s\nwait active BtnUse 2s\ntap BtnUse\nwait 0.6s\n\n# Across to the crate";
    const std::string whole = ShippedScript("stage0.txt");
    const size_t cut = whole.find(takeFirst);
    ASSERT_NE(cut, std::string::npos);
    const char* offers = "wait active ItemRewardsPopup 5s\nwait 0.5s\n";
    const GameRun run =
        RunScript("battery-offer",
                  whole.substr(0, cut) + "wait 56s\nlook -300 0 0.5s\nwait active BtnUse 2s\ntap BtnUse\n" + offers +
                      "tap BtnWatch\nwait inactive ItemRewardsPopup 15s\nwait 0.5s\n"
                      "assert inactive Battery1\nassert inactive Battery2\nassert active BtnTeleportDrone\n"
                      "tap BtnChangeCamDrone\n" +
                      offers +
                      "tap BtnContinue\nwait inactive ItemRewardsPopup 15s\nwait 3.5s\njoystick up 0.3s\n"
                      "wait 0.5s\ntap BtnChangeCamDrone\nwait 1s\ntap BtnTeleportDrone\n" +
                      offers +
                      "tap BtnContinue\nwait inactive ItemRewardsPopup 15s\nwait 0.5s\n"
                      "assert near Drone -3.5 1.6 -26.5 0.3\n",
                  "--remote Time_Show_Ads=0");
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    EXPECT_TRUE(InOrder(
        trail, {"storage: key Save_DroneControl 1", "analytics: SHOW_POPUP__Battery1", "screen: show ItemRewardsPopup",
                "analytics: VIDEO_REWARD_AD_SHOW", "storage: key Save_DroneControl 2", "screen: hide ItemRewardsPopup",
                "analytics: SHOW_POPUP__ControlDrone", "analytics: SHOW_POPUP__RecallDrone"}));
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: PICK_UP_BATTERY_2"), 0);
}

// The opening watched to its end: the hatch opens and shuts again (two
// "OpenDoor"), the gameplay screen comes 20 s after Play, and a tap in the
// suggestion's first second neither closes it nor lowers the cabin.
TEST(StagePlaythrough, TheWatchedOpeningLastsTwentySecondsAndTheSuggestionIgnoresAnEarlyTap) {
    const GameRun run =
        RunScript("opening",
                  "wait active HomeUI 20s\ntap BtnPlay\nwait active IntroUI 5s\nwait active GamePlay 25s\n"
                  "wait 0.5s\ntap PopupTutorials\nwait 0.3s\nassert active PopupTutorials\n"
                  "assert near Player 0 3.7 -31 0.6\nwait 0.5s\ntap PopupTutorials\n"
                  "wait inactive PopupTutorials 2s\nwait 2.1s\nassert near Player 0 0 -31 0.3\n",
                  "", /*newProfile=*/true);
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    EXPECT_TRUE(InOrder(trail, {"screen: show IntroUI", "analytics: START_LEVEL_001", "sound: OpenDoor",
                                "sound: OpenDoor", "screen: show GamePlayUI", "storage: key Save_IntroGame 1",
                                "storage: key Save_Drop_Hide_Tutorials 1"}));
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "sound: OpenDoor"), 2);
    EXPECT_NEAR(TimeOf(run, "screen: show GamePlayUI") - TimeOf(run, "screen: show IntroUI"), 20.0, 0.1);
}

// The opening skipped just after the kangaroo swung the hatch open: no intro
// camera or kangaroo is left, and the rest of its scene (the stick laid down,
// the hop out through the hatch with its door sound) never plays unseen.
TEST(StagePlaythrough, TheOpeningSkippedMidWayLeavesNothingOfItBehind) {
    const GameRun run = RunScript("opening-skipped",
                                  "wait active HomeUI 20s\nwait 0.5s\ntap BtnPlay\nwait active IntroUI 5s\nwait 6.5s\n"
                                  "tap BtnSkip\nwait active GamePlay 5s\nwait 0.2s\nassert inactive IntroGroup\n"
                                  "assert inactive CamIntro0\nassert inactive CamIntro3\nassert inactive CamIntro4\n"
                                  "assert inactive CamIntro6\nassert active AfterIntro\nassert active Player\n"
                                  "assert near Player 0 3.7 -31 0.6\nwait 10s\nassert active PopupTutorials\n",
                                  "", /*newProfile=*/true);
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    const auto skipped = std::find(trail.begin(), trail.end(), "screen: show GamePlayUI");
    ASSERT_NE(skipped, trail.end());
    EXPECT_EQ(std::count(trail.begin(), skipped, "sound: OpenDoor"), 1) << "the hatch swung open before the skip";
    EXPECT_EQ(std::count(skipped, trail.end(), "sound: OpenDoor"), 0);
    EXPECT_EQ(std::count(skipped, trail.end(), "sound: KangarooStep"), 0);
}

// The quit popup over the paused game: it has to slide in and out while the
// time scale is 0, or its dim panel would block the pause popup for good.
TEST(PausePlaythrough, TheQuitPopupOpensAndClosesOverThePausedGameAndPlayGoesOn) {
    const fs::path script = fs::temp_directory_path() / ("pause-quit-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << "wait active GamePlay 15s\n"
                             "wait 2.1s\n"
                             "assert near Player 0 0 -31 0.3\n"
                             "tap BtnPause\n"
                             "wait 0.5s\n"
                             "tap BtnQuit\n"
                             "wait active QuitGamePopup 1s\n"
                             "wait 0.5s\n"
                             "tap BtnNo\n"
                             "wait inactive QuitGamePopup 1s\n"
                             "tap BtnResume\n"
                             "wait inactive PausePopup 1s\n"
                             "wait active PopupTutorialUse 3s\n"
                             "tap BtnUse\n"
                             "wait inactive PopupTutorialUse 2s\n"
                             "wait 0.6s\n"
                             "joystick up 1.4s\n"
                             "assert near Player 0 0 -24 0.3\n";
    const GameRun run =
        RunGame("pause-quit", "--consent accept --viewer watch --trace --stage 0 --script '" + script.string() + "'");
    fs::remove(script);
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    EXPECT_EQ(Kind(run, "assert: ").size(), 2u) << Tail(run);
}

// A pause holds whatever is going on: the arming zone's cut-in still runs its
// full time after the pause, and the drone in flight stands still under the
// pause popup and flies on after it.
TEST(PausePlaythrough, APauseInACutInOrInTheDronesFlightHoldsItAndPlayGoesOn) {
    const char* pause = "tap BtnPause\nwait active PausePopup 1s\n";
    const char* resume = "tap BtnResume\nwait inactive PausePopup 2s\n";
    const GameRun run = RunStageCut(
        "pause-phases", 0, "# East towards the second battery",
        std::string("joystick right 1.3s\nwait 0.5s\n") + pause + "wait 3s\n" + resume +
            "assert active Map1/Stage0/R2Playroom/ArmJumpBoard/Cam\nwait 2.3s\n"
            "assert inactive Map1/Stage0/R2Playroom/ArmJumpBoard/Cam\nassert near Player 4.08 0 -5.67 0.3\n"
            "joystick right 0.48s\njoystick down 0.47s\nlook 300 0 0.5s\nwait active BtnUse 2s\ntap BtnUse\n"
            "wait 1s\nwait active BtnTeleportDrone 2s\ntap BtnTeleportDrone\nwait 0.5s\ntap BtnChangeCamDrone\n"
            "wait 1s\nassert near Drone 0 1.6 -8 0.3\njoystick up 0.15s\n" +
            pause + "wait 2s\nassert near Drone 0 1.6 -5.5 0.6\n" + resume +
            "joystick up 0.14s\njoystick left 0.62s\nassert near Drone -9 1.6 -4 0.6\n");
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), "screen: hide PausePopup"), 2) << Tail(run);
}

// Paused on the blue slide under its black overlay for longer than the 4.5 s
// before the switch: the switch waits for the resume, then comes after the
// ride's 4.5 s of play, and the ride still ends in stage 1's depot.
TEST(PausePlaythrough, APauseOnTheBlueSlideHoldsTheSwitchToStageOne) {
    const std::string whole = ShippedScript("stage0.txt");
    const size_t cut = whole.find("# The blue slide");
    ASSERT_NE(cut, std::string::npos);
    const GameRun run =
        RunScript("slide-pause", whole.substr(0, cut) +
                                     "joystick right 0.5s\njoystick up 1.5s\ntap BtnPause\nwait active PausePopup 1s\n"
                                     "wait 8s\nassert active UIEndGame\ntap BtnResume\nwait inactive PausePopup 2s\n"
                                     "wait active GamePlay 20s\nwait 12s\nassert near Player 100 0 -25 0.5\n");
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    EXPECT_TRUE(InOrder(Trail(run), {"sound: MoveSlide", "screen: show PausePopup", "screen: hide PausePopup",
                                     "analytics: WIN_LEVEL_001", "analytics: PLAY_LEVEL_002"}));
    EXPECT_NEAR(TimeOf(run, "analytics: WIN_LEVEL_001") - TimeOf(run, "sound: audio play MoveSlide"), 4.5, 0.1);
}

// With the reward offers' gate open (no ad countdown), the bouncing-cushion zone
// in front of the springboard offers its reward; each answer closes the offer
// and play goes on: Continue with an interstitial (the countdown is over too),
// the player still on the floor; Watch after the rewarded video, the player put
// up on Ledge A without the springboard's throw.
TEST(StagePlaythrough, TheOpenGatesOfferClosesOnContinueAndOnWatch) {
    struct Case {
        const char* name;
        const char* button;
        const char* answered;  // the trace line the answer brings (the script then waits for the offer to close)
        const char* where;     // x y z r of the player once play goes on
    };
    const Case cases[] = {
        {"offer-continue", "BtnContinue", "log: Full screen: showing interstitial", "9 0 -3 0.6"},
        {"offer-watch", "BtnWatch", "log: Full screen: closed rewarded video", "8 3 7 0.3"},
    };
    for (const Case& c : cases) {
        const GameRun run = RunStageCut(c.name, 0, "# The springboard in front of Ledge A",
                                        std::string("joystick up 1.6s\njoystick right 1.8s\n") +
                                            "wait active ItemRewardsPopup 5s\nwait 0.5s\ntap " + c.button +
                                            "\nwait inactive ItemRewardsPopup 15s\nwait active GamePlay 5s\n" +
                                            "wait 0.5s\nassert near Player " + c.where + "\n",
                                        "--remote Time_Show_Ads=0");
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << Tail(run);
        EXPECT_TRUE(InOrder(run.lines, {"analytics: SHOW_POPUP__1", "analytics: SHOW_POPUP__BouncingCushion",
                                        "screen: show ItemRewardsPopup", c.answered, "screen: hide ItemRewardsPopup"}))
            << c.name;
    }
}

// With the gate open the first arming zone offers its teleport instead of its
// cut-in (the walk goes on, its camera never comes on); refused, it has armed
// the button all the same: the drone's press brings the springboard. Every
// offer on the way (the second battery, the recall, the switch, the button)
// is refused too.
TEST(StagePlaythrough, AnArmingZonesOfferRefusedStillArmsItsButton) {
    const std::string whole = ShippedScript("stage0.txt");
    const size_t cut = whole.find("# East towards the second battery");
    const size_t flight = whole.find("# Recall the drone to the playroom door");
    const size_t pit = whole.find("# Into the pit under the cloud's run");
    ASSERT_TRUE(cut != std::string::npos && flight != std::string::npos && pit != std::string::npos);
    // A refusal may bring an interstitial: the game takes no touch until it has closed.
    const std::string refuse =
        "wait 0.5s\nmaybe tap BtnContinue\nwait inactive ItemRewardsPopup 15s\n"
        "wait active GamePlay 5s\nwait 3.5s\n";
    std::string flown = whole.substr(flight, pit - flight);
    const std::string takeOff = "tap BtnTeleportDrone\nwait 0.5s\ntap BtnChangeCamDrone\nwait 1s\n";
    const size_t at = flown.find(takeOff);
    ASSERT_NE(at, std::string::npos);
    flown.replace(at, takeOff.size(),
                  "tap BtnTeleportDrone\n" + refuse + "tap BtnChangeCamDrone\n" + refuse + "wait 1s\n");
    const GameRun run =
        RunScript("arming-offer-refused",
                  whole.substr(0, cut) +
                      // Long enough for the ad countdown to run out.
                      "wait 50s\njoystick right 1.3s\nwait active ItemRewardsPopup 3s\n"
                      "assert inactive Map1/Stage0/R2Playroom/ArmJumpBoard/Cam\n" +
                      refuse +
                      "wait 0.5s\nassert near Player 5.58 0 -5.5 0.3\njoystick right 0.18s\njoystick down 0.47s\n"
                      "look 300 0 0.5s\nwait active BtnUse 2s\ntap BtnUse\n" +
                      refuse + flown + refuse + "assert active Springboard\n",
                  "--remote Time_Show_Ads=0");
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    EXPECT_TRUE(
        InOrder(Trail(run), {"analytics: SHOW_POPUP__PressButtonByDroneJumpBoard", "screen: show ItemRewardsPopup",
                             "screen: hide ItemRewardsPopup", "analytics: PICK_UP_BATTERY_2",
                             "analytics: DRONE_CLICK_BUTTON_1", "sound: OpenRoad"}));
}

// Ledge A's offer watched (gate open): the player is put over the bridge that
// was never built, on Ledge B at its arming zone (whose own offer comes next);
// the drone stays where the revive left it, and its recall brings it to Ledge B.
TEST(StagePlaythrough, ATeleportOfferWatchedLeavesTheDroneBehindForItsRecall) {
    const std::string whole = ShippedScript("stage0.txt");
    const size_t cut = whole.find("# The springboard in front of Ledge A");
    ASSERT_NE(cut, std::string::npos);
    // (Each answer waits out the interstitial the last refusal brought.)
    const GameRun run = RunScript(
        "teleport-offer",
        whole.substr(0, cut) +
            "joystick up 1.6s\njoystick right 1.8s\nwait active ItemRewardsPopup 5s\nwait 0.5s\ntap BtnContinue\n"
            "wait inactive ItemRewardsPopup 15s\nwait active GamePlay 5s\nwait 3.5s\njoystick up 1.6s\n"
            "wait active ItemRewardsPopup 5s\nwait 4s\ntap BtnWatch\nwait inactive ItemRewardsPopup 15s\nwait 0.3s\n"
            "assert near Player 0 3 8 0.6\nassert inactive Map1/Stage0/R2Playroom/ArmBoxing/Cam\n"
            "wait active ItemRewardsPopup 5s\nwait 4s\ntap BtnContinue\nwait inactive ItemRewardsPopup 15s\n"
            "wait 3.5s\nassert near Drone -3.5 1.6 -26.5 0.3\ntap BtnTeleportDrone\nwait 0.5s\n"
            "assert near Drone 0 4.6 9 0.3\n",
        "--remote Time_Show_Ads=0");
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    EXPECT_TRUE(
        InOrder(Trail(run), {"analytics: SHOW_POPUP__PressButtonByDroneBoxing", "analytics: VIDEO_REWARD_AD_SHOW",
                             "screen: hide ItemRewardsPopup", "analytics: SHOW_POPUP__PressButtonByDroneBox"}));
}

// A second new game on the same profile, both played to the drone's first
// flight: the opening, the remote, the batteries and the key again, but the use
// tutorial, the remote's and the first flight's voice lines, the once-per-device
// events and the stage's start event come only in the first. What a new game
// resets comes again: the first battery's line, the drone panel, the first
// press of the drone switch.
TEST(StagePlaythrough, ASecondNewGameOnTheSameProfileSkipsTheOnceOnlyParts) {
    const std::string newGame =
        "wait active HomeUI 20s\nwait 0.5s\ntap BtnPlay\nwait active IntroUI 5s\nwait 1s\ntap BtnSkip\n"
        "wait active GamePlay 5s\nwait 1.2s\ntap PopupTutorials\nwait inactive PopupTutorials 2s\n";
    const std::string whole = ShippedScript("stage0.txt");
    const size_t cut = whole.find("# Recall the drone to the playroom door");
    ASSERT_NE(cut, std::string::npos);
    const std::string toTheDrone =
        whole.substr(0, cut) + "tap BtnChangeCamDrone\nwait 1s\ntap BtnChangeCamDrone\nwait 1s\n";
    std::string withoutTutorial = toTheDrone;
    const std::string tutorial = "wait active PopupTutorialUse 3s\ntap BtnUse\nwait inactive PopupTutorialUse 2s\n";
    const size_t at = withoutTutorial.find(tutorial);
    ASSERT_NE(at, std::string::npos);
    withoutTutorial.replace(at, tutorial.size(),
                            "wait active BtnUse 3s\nassert inactive PopupTutorialUse\ntap BtnUse\n");
    const GameRun run = RunScript(
        "second-game", newGame + toTheDrone + "tap BtnPause\nwait 0.5s\ntap BtnHome\n" + newGame + withoutTutorial, "",
        /*newProfile=*/true);
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    auto count = [&](const char* line) { return std::count(trail.begin(), trail.end(), line); };
    struct Expected {
        const char* line;
        long times;
    };
    const Expected expected[] = {
        {"screen: show IntroUI", 2},
        {"analytics: PLAY_LEVEL_001", 2},
        {"analytics: START_LEVEL_001", 1},
        {"storage: key Tutorial 1", 1},
        {"sound: map1VoiceC2", 1},
        {"sound: map1VoiceC3", 2},
        {"storage: key Save_DroneControlFirst 1", 2},
        {"analytics: PICK_UP_BATTERY_1", 1},
        {"analytics: PICK_UP_BATTERY_2", 1},
        {"analytics: CLICK_KEY_TUTORIALS", 1},
        {"storage: key SAVE_ClickRemoteDroneFirst 1", 2},
        {"storage: key Save_FirstCheckDrone 1", 1},
        {"sound: map1VoiceC5", 1},
    };
    for (const Expected& e : expected) EXPECT_EQ(count(e.line), e.times) << e.line;
}

// The second battery taken first (the first one left on its shelf): the speech
// goes by how many are held, the event by which battery it is.
TEST(StagePlaythrough, TheSecondBatteryTakenFirstSpeaksAsTheFirstAndLogsItsOwnId) {
    std::string whole = ShippedScript("stage0.txt");
    const std::string takeFirst =
        "assert near Player -1.5 0 -17 0.3\nlook -300 0 0.5s\nwait active BtnUse 2s\ntap BtnUse\n";
    const size_t first = whole.find(takeFirst);
    ASSERT_NE(first, std::string::npos);
    whole.replace(first, takeFirst.size(),
                  "assert near Player -1.5 0 -17 0.3\nlook -300 0 0.5s\nwait active BtnUse 2s\n");
    const size_t cut = whole.find("# Recall the drone to the playroom door");
    ASSERT_NE(cut, std::string::npos);
    const GameRun run = RunScript("battery-two-first", whole.substr(0, cut) + "assert active Battery1\n");
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    EXPECT_TRUE(
        InOrder(trail, {"storage: key Save_DroneControl 1", "sound: map1VoiceC3", "analytics: PICK_UP_BATTERY_2"}));
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "analytics: PICK_UP_BATTERY_1"), 0);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "storage: key Save_DroneControl 2"), 0);
}

// The key door tried before the egg gave up its key: each use is refused with
// "NotOpenDoorKey" alone and nothing opens; with the key it opens.
TEST(StagePlaythrough, TheKeyDoorRefusesUseWithoutItsKeyThenOpensWithIt) {
    const std::string whole = ShippedScript("stage0.txt");
    const size_t egg = whole.find("# Across to the crate by the east wall");
    const size_t door = whole.find("# The key door's reader is on the wall left");
    const size_t through = whole.find("# Through the open door into the playroom");
    ASSERT_TRUE(egg != std::string::npos && door != std::string::npos && through != std::string::npos);
    // From the first battery's shelf to the reader and back, then on as shipped.
    const std::string refused =
        "look 300 0 0.5s\njoystick left 0.05s\njoystick up 0.32s\nassert near Player -1.75 0 -15.4 0.3\n"
        "wait active BtnUse 2s\ntap BtnUse\nwait 1s\ntap BtnUse\nwait 1s\n"
        "joystick down 0.32s\njoystick right 0.05s\nlook -300 0 0.5s\nassert near Player -1.5 0 -17 0.3\n";
    const GameRun run =
        RunScript("key-door-refused", whole.substr(0, egg) + refused + whole.substr(egg, through - egg));
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    EXPECT_TRUE(InOrder(trail, {"sound: NotOpenDoorKey", "sound: NotOpenDoorKey", "sound: OpenDoorNotKey",
                                "sound: PickKey", "sound: OpenDoorKey", "sound: OpenDoor"}));
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "sound: NotOpenDoorKey"), 2);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "sound: OpenDoorKey"), 1);
}

// A run that cannot reach its goal must fail loudly, naming the line it stuck on,
// so that a broken level never passes as a finished playthrough.
TEST(PlaythroughScript, AStuckRunExitsNonZeroAndSaysWhere) {
    const fs::path script = fs::temp_directory_path() / ("playthrough-stuck-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(script);
        out << "wait active HomeUI 20s\n"
               "tap BtnPlay\n"
               "wait active WinFullChapterUI 2s\n";
    }
    const GameRun run = RunGame("stuck", "--consent accept --viewer watch --trace --script '" + script.string() + "'");
    fs::remove(script);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find(script.string() + ":3"), std::string::npos) << run.output;
}
