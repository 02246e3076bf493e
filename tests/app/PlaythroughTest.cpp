// The shipped autoplay, run as a player would see it: the game binary plays
// Map1 headless from the home screen as far as its stages are built, and one
// stage at a time with --stage; each trace must show the screens, sounds,
// analytics events, progress keys and list files of that path in order.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // trace lines without their frame and time stamp
    std::string output;              // everything printed, for failure messages
};

// "frame 95 t=1.58 screen: show GamePlayUI" -> "screen: show GamePlayUI".
std::string Unstamped(const std::string& line) {
    if (line.rfind("frame ", 0) != 0) return line;
    const size_t t = line.find(" t=");
    const size_t body = t == std::string::npos ? std::string::npos : line.find(' ', t + 1);
    return body == std::string::npos ? line : line.substr(body + 1);
}

GameRun RunGame(const std::string& name, const std::string& extraArgs) {
    const fs::path dir = fs::temp_directory_path() / ("playthrough-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path log = dir / "out.txt";
    const std::string cmd = std::string("cd '") + GAME_SOURCE_DIR + "' && SDL_AUDIODRIVER=dummy '" + GAME_EXE +
                            "' --headless --content content --data-dir '" + (dir / "data").string() + "' " + extraArgs +
                            " > '" + log.string() + "' 2>&1";
    GameRun run;
    const int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) run.lines.push_back(Unstamped(line));
    fs::remove_all(dir);
    return run;
}

// The screen, sound, analytics and storage lines, as "screen: show HomeUI",
// "sound: audio play PickKey" (shortened to "sound: PickKey"), "storage: key Tutorial 1".
std::vector<std::string> Trail(const GameRun& run) {
    std::vector<std::string> out;
    for (const std::string& l : run.lines) {
        if (l.rfind("sound: audio play ", 0) == 0) out.push_back("sound: " + l.substr(18));
        else if (l.rfind("screen: ", 0) == 0 || l.rfind("storage: ", 0) == 0) out.push_back(l);
        else if (l.rfind("analytics: ", 0) == 0 && l.rfind("analytics: ad_impression", 0) != 0) out.push_back(l);
    }
    return out;
}

std::string Tail(const GameRun& run) {
    return run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
}

// The game time of the first line that ends with `what` ("screen: show IntroUI"), or -1.
double TimeOf(const GameRun& run, const std::string& what) {
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        if (Unstamped(line) != what) continue;
        const size_t t = line.find(" t=");
        return t == std::string::npos ? -1.0 : std::atof(line.c_str() + t + 3);
    }
    return -1.0;
}

std::string ShippedStageZero() {
    std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/content/scripts/stage0.txt");
    return std::string((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
}

// Plays `script` from stage 0 (--stage 0, as Continue would, and the autoplay's
// settings), or as a new game from home on a fresh profile with `newProfile`.
GameRun RunScript(const std::string& name, const std::string& script, const std::string& extraArgs = "",
                  bool newProfile = false) {
    const fs::path file = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << script;
    const std::string start = newProfile ? "--autoplay" : "--autoplay --stage 0";
    GameRun run = RunGame(name, start + " --script '" + file.string() + "' " + extraArgs);
    fs::remove(file);
    return run;
}

// The lines that start with `prefix`, with the prefix taken off.
std::vector<std::string> Kind(const GameRun& run, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : run.lines)
        if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
    return out;
}

// Whether `expected` occurs in `seen` in this order (other entries may lie between).
::testing::AssertionResult InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& expected) {
    size_t next = 0;
    for (const std::string& s : seen)
        if (next < expected.size() && s == expected[next]) ++next;
    if (next == expected.size()) return ::testing::AssertionSuccess();
    std::string got;
    for (const std::string& s : seen) got += "\n  " + s;
    return ::testing::AssertionFailure() << "missing or out of order: \"" << expected[next] << "\"; saw:" << got;
}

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

TEST_F(Playthrough, AutoplayPlaysTheWholeMapAndExitsZero) {
    EXPECT_EQ(run().exitCode, 0) << Tail(run());
    // One fall into the pit under the cloud and one revive on the way; in the
    // garden the remote's offer, one flower death and one revive; in the lift
    // hall one catch by the monster and its revive; the lift's chapter-complete
    // screen and its way home.
    EXPECT_EQ(Kind(run(), "screen: show "),
              (std::vector<std::string>{"HomeUI", "IntroUI", "GamePlayUI", "LoseUI", "GamePlayUI", "ItemRewardsPopup",
                                        "LoseUI", "GamePlayUI", "LoseUI", "GamePlayUI", "WinFullChapterUI", "HomeUI"}));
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
    std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/content/scripts/stage3.txt");
    const std::string whole((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const size_t cut = whole.find("# The thorn hall:");
    const size_t resume = whole.find("# Back into the platform's south-east corner", cut);
    ASSERT_NE(cut, std::string::npos);
    ASSERT_NE(resume, std::string::npos);
    const fs::path script = fs::temp_directory_path() / ("thorn-death-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << whole.substr(0, resume) << "joystick up 0.35s\nwait 1s\njoystick up 1.05s\n"
                          << "wait active LoseUI 10s\nwait 1s\ntap BtnRevive\nwait active GamePlay 30s\n"
                          << "assert near Player 300 0.5 8 0.4\nassert inactive Pole0\nassert inactive Shadow0\n"
                          << "assert inactive Road\n"
                          << whole.substr(resume);
    const GameRun run = RunGame("thorn-death", "--autoplay --stage 3 --script '" + script.string() + "'");
    fs::remove(script);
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
    std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/content/scripts/stage3.txt");
    const std::string whole((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const size_t cut = whole.find("# The thorn hall:");
    ASSERT_NE(cut, std::string::npos);
    const fs::path script = fs::temp_directory_path() / ("stage3-continue-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << whole.substr(0, cut)
                          << "assert inactive Map1/Stage3/R1PumpRoom/TubeA/Tube\n"
                             "wait 0.6s\ntap BtnPause\nwait 0.5s\ntap BtnHome\n"
                             "wait active HomeUI 10s\nwait 0.5s\ntap BtnContinue\nwait active GamePlay 5s\nwait 1s\n"
                             "assert near Player 300 0 -28 0.3\n"
                             "assert active Map1/Stage3/R1PumpRoom/TubeA/Tube\n"
                             "assert active Map1/Stage3/R1PumpRoom/TubeB/Tube\n"
                             "assert inactive Map1/Stage3/R1PumpRoom/PumpLights\n"
                             "assert active Map1/Stage3/PassageAndVault/Hammer\n"
                             "assert active BtnChangeCamDrone\n";
    const GameRun run = RunGame("stage3-continue", "--autoplay --stage 3 --script '" + script.string() + "'");
    fs::remove(script);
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
    const fs::path script = fs::temp_directory_path() / ("stages-2-3-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << "include " << GAME_SOURCE_DIR << "/content/scripts/stage2.txt\n"
                          << "include " << GAME_SOURCE_DIR << "/content/scripts/stage3.txt\n";
    const GameRun run = RunGame("stages-2-3", "--autoplay --stage 2 --script '" + script.string() + "'");
    fs::remove(script);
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
// again when ridden again; the kangaroo hall's west lane is its kill zone (the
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
         "joystick left 0.7s\njoystick up 1.5s\nwait active LoseUI 15s\n",
         3},
        {"cloud-pit", "# The cloud: step on at its west end",
         "look 600 0 0.5s\njoystick up 1.2s\nwait 0.5s\nlook -300 0 0.5s\njoystick up 0.6s\n",
         "assert near Player 0 0 -11 0.5\nassert active Springboard\nwait 3s\n"
         "assert near Map1/Stage0/R2Playroom/BoxingArmHinge/Arm 5 3.15 7 0.2\nassert near ToyBox -4 3 13 0.2\n"
         "wait near Map1/Stage0/R2Playroom/Cloud/Body 1 5.35 18 0.3 10s\n",
         2},
        {"west-lane", "# Into the east lane:", "joystick left 0.87s\njoystick up 1.6s\n",
         "assert near Player 8 5.5 46.5 0.5\nassert near Kangaroo 3.5 5.5 80 0.3\n"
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
    const std::string whole = ShippedStageZero();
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
    const std::string whole = ShippedStageZero();
    for (const Case& c : cases) {
        const size_t cut = whole.find(c.cutBefore);
        ASSERT_NE(cut, std::string::npos) << c.name;
        const GameRun run = RunScript(c.name, whole.substr(0, cut) + c.leave +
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

// The first battery's offer watched (gate open: no ad countdown left) grants
// the drone at once: both batteries go, the drone's buttons show; recalled
// before the first checkpoint, it comes back to the start room.
TEST(StagePlaythrough, TheFirstBatterysOfferWatchedGrantsTheDroneAndItsRecallIsTheStartRoom) {
    const std::string takeFirst =
        "look -300 0 0.5s\nwait active BtnUse 2s\ntap BtnUse\nwait 0.6s\n\n# Across to the crate";
    const std::string whole = ShippedStageZero();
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
                      "tap BtnContinue\nwait inactive ItemRewardsPopup 15s\nwait 1s\njoystick up 0.3s\n"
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
    const std::string whole = ShippedStageZero();
    const size_t cut = whole.find("# East towards the second battery");
    ASSERT_NE(cut, std::string::npos);
    const char* pause = "tap BtnPause\nwait active PausePopup 1s\n";
    const char* resume = "tap BtnResume\nwait inactive PausePopup 2s\n";
    const GameRun run = RunScript(
        "pause-phases",
        whole.substr(0, cut) + "joystick right 1.3s\nwait 0.5s\n" + pause + "wait 3s\n" + resume +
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
    const std::string whole = ShippedStageZero();
    const size_t cut = whole.find("# The springboard in front of Ledge A");
    ASSERT_NE(cut, std::string::npos);
    for (const Case& c : cases) {
        const GameRun run = RunScript(c.name,
                                      whole.substr(0, cut) + "joystick up 1.6s\njoystick right 1.8s\n" +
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
    const std::string whole = ShippedStageZero();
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
    std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/content/scripts/stage0.txt");
    std::string whole((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const std::string takeFirst =
        "assert near Player -1.5 0 -17 0.3\nlook -300 0 0.5s\nwait active BtnUse 2s\ntap BtnUse\n";
    const size_t first = whole.find(takeFirst);
    ASSERT_NE(first, std::string::npos);
    whole.replace(first, takeFirst.size(),
                  "assert near Player -1.5 0 -17 0.3\nlook -300 0 0.5s\nwait active BtnUse 2s\n");
    const size_t cut = whole.find("# Recall the drone to the playroom door");
    ASSERT_NE(cut, std::string::npos);
    const fs::path script = fs::temp_directory_path() / ("battery-two-first-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << whole.substr(0, cut) << "assert active Battery1\n";
    const GameRun run = RunGame("battery-two-first", "--autoplay --stage 0 --script '" + script.string() + "'");
    fs::remove(script);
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
    const std::string whole = ShippedStageZero();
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

}  // namespace

// Stage 2 from Continue: the remote and its offer, the batteries, the flower
// by drone and the vase's reveal, a death in the first flower bed and the
// revive inside the flower room's door, the gate and the leaf door, the key
// card and the booth, the three maze buttons and the exit into stage 3.
TEST(StagePlaythrough, StageTwoPlaysFromTheLobbyToStageThreeWithOneFlowerDeath) {
    const GameRun run = RunGame("stage2", "--autoplay --stage 2");
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    EXPECT_EQ(Kind(run, "screen: show "),
              (std::vector<std::string>{"HomeUI", "GamePlayUI", "ItemRewardsPopup", "LoseUI", "GamePlayUI"}));
    const std::vector<std::string> trail = Trail(run);
    EXPECT_TRUE(InOrder(trail, {
                                   "storage: key Save_RemoteControl 0",
                                   "storage: key Save_DroneControl 0",
                                   "analytics: PLAY_LEVEL_003",
                                   // The new remote: its offer is made whatever the ad countdown says.
                                   "sound: PickKey",
                                   "analytics: SHOW_POPUP__1",
                                   "analytics: SHOW_POPUP__Battery1",
                                   "screen: show ItemRewardsPopup",
                                   "storage: key Save_DroneControl 0",
                                   "storage: key Save_RemoteControl 1",
                                   // The batteries, the potting door, the flower.
                                   "storage: key Save_DroneControl 1",
                                   "sound: PickKey",
                                   "sound: OpenDoorNotKey",
                                   "sound: OpenDoor",
                                   "storage: key Save_DroneControl 2",
                                   "sound: PickKey",
                                   "sound: PickKey",
                                   // The vase.
                                   "sound: ReleaseFlower",
                                   "sound: JesterDisplayRoomFlower",
                                   "sound: OpenDoor",
                                   "sound: BGMJesterRoomFlower",
                                   // The death in the flower bed and the revive.
                                   "sound: FlowerKill",
                                   "sound: PrepareKillPlayer",
                                   "sound: JesterGreenAttack",
                                   "analytics: LOSE_LEVEL_003",
                                   "screen: show LoseUI",
                                   "analytics: VIDEO_REWARD_AD_SHOW",
                                   "screen: show GamePlayUI",
                                   "sound: BGMJesterRoomFlower",
                                   "analytics: CHECK_REVIVE 1",
                                   // The gate, the leaf door.
                                   "sound: CollectItem",
                                   "sound: OpenDoor",
                                   "sound: BGMJesterRoomLeaf",
                                   "sound: OpenDoor",
                                   // The key card, the booth, the maze buttons.
                                   "sound: PickKey",
                                   "sound: OpenDoorKey",
                                   "sound: OpenDoor",
                                   "sound: ClickButton3D",
                                   "sound: MoveDoorMaze",
                                   "sound: ClickButton3D",
                                   "sound: MoveDoorMaze",
                                   "sound: ClickButton3D",
                                   "sound: MoveDoorMaze",
                                   "sound: OpenDoor",
                                   "sound: OpenDoor",
                                   // The exit.
                                   "sound: TrainImpact",
                                   "analytics: WIN_LEVEL_003",
                                   "storage: key Save_level_Game 3",
                                   "analytics: PLAY_LEVEL_004",
                                   "storage: file fbLevelStartMap.vyr [\"\", START_LEVEL_001, START_LEVEL_002, "
                                   "START_LEVEL_003, START_LEVEL_004]",
                                   "analytics: START_LEVEL_004",
                               }));
    for (const char* once : {"analytics: WIN_LEVEL_003", "analytics: START_LEVEL_004", "analytics: LOSE_LEVEL_003",
                             "storage: key Save_level_Game 3"})
        EXPECT_EQ(std::count(trail.begin(), trail.end(), once), 1) << once;
    // The batteries' flags were set on the way here: no speech, no events; the
    // other offers stay behind the ad countdown; the drone's keys survive the exit.
    for (const char* never : {"sound: map1VoiceC3", "analytics: PICK_UP_BATTERY_1", "analytics: SHOW_POPUP__Key",
                              "analytics: SHOW_POPUP__Vase"})
        EXPECT_EQ(std::count(trail.begin(), trail.end(), never), 0) << never;
    const auto last = std::find(trail.rbegin(), trail.rend(), "sound: TrainImpact");
    EXPECT_EQ(std::count(trail.rbegin(), last, "storage: key Save_RemoteControl 0"), 0);
    EXPECT_EQ(std::count(trail.rbegin(), last, "storage: key Save_DroneControl 0"), 0);
}

// Stage 2's side paths, each cut from the shipped script at one of its comment
// lines: a death past the flower room's safe band and one in the maze, each
// with the music its revive brings back; the vase without the flower; the
// remote's offer watched; the booth's door without the key card.
TEST(StagePlaythrough, StageTwoDeathsAndLockedWaysGoWhereTheyShould) {
    struct Case {
        const char* name;
        const char* cutBefore;  // a comment line of the shipped script
        std::string steps;
        std::vector<std::string> inOrder;
        const char* never;  // a trail line the path must not show
    };
    const std::string revive = "wait active LoseUI 15s\nwait 1s\ntap BtnRevive\nwait active GamePlay 30s\n";
    const Case cases[] = {
        {"past-the-band",
         "# The third row in its next rest",
         // Into the third row while its bed is up: the revive is on the band.
         "wait near FlowersW21 197.5 0.09 -6 0.001 10s\njoystick up 0.5s\n" + revive +
             "assert near Player 200 0 -3.5 0.5\nassert near JesterGreen 192 1 -12 0.05\n",
         {"analytics: LOSE_LEVEL_003", "screen: show LoseUI", "screen: show GamePlayUI", "sound: BGMJesterRoomFlower",
          "analytics: CHECK_REVIVE 1"},
         "sound: BGMJesterRoomLeaf"},
        {"maze",
         "# Down the hall and into the east alcove",
         // Waiting in the hall for the combined jester: the revive is inside the
         // maze's entrance, whose leaves are shut behind.
         "wait active LoseUI 30s\nwait 1s\ntap BtnRevive\nwait active GamePlay 30s\n"
         "assert near Player 200 0 -34 0.5\nassert near LeafL 199.35 1.3 -30 0.05\n"
         "assert near LeafR 200.65 1.3 -30 0.05\n",
         {"sound: BGMJesterRoomLeaf", "sound: AttackJester", "analytics: LOSE_LEVEL_003", "screen: show GamePlayUI",
          "sound: BGMJesterRoomLeaf", "analytics: CHECK_REVIVE 1"},
         "sound: BGMJesterRoomFlower"},
        {"vase-without-flower",
         "# The drone, recalled into the potting hall",
         "joystick right 1.2s\njoystick up 1.6s\nwait active BtnUse 2s\ntap BtnUse\nwait 3s\n"
         "assert inactive FlowerRoomGroup\n",
         {"storage: key Save_DroneControl 2", "sound: NotOpenDoorKey"},
         "sound: ReleaseFlower"},
        {"remote-offer-watched",
         "# The remote on its table",
         // The video for the remote's offer: the drone at once, its batteries never shown.
         "joystick right 0.6s\nwait active BtnUse 2s\ntap BtnUse\nwait active ItemRewardsPopup 5s\nwait 0.5s\n"
         "tap BtnWatch\nwait inactive ItemRewardsPopup 20s\nwait 1s\nassert inactive Battery1\n"
         "assert inactive Battery2\nassert active BtnChangeCamDrone\n",
         {"analytics: SHOW_POPUP__Battery1", "storage: key Save_RemoteControl 1", "analytics: VIDEO_REWARD_AD_SHOW",
          "storage: key Save_DroneControl 2"},
         "storage: key Save_DroneControl 1"},
        {"booth-without-card",
         "# Down the hall and into the east alcove",
         "joystick up 3.1s\njoystick up 0.6s &\npress Space\nwait 0.9s\njoystick left 0.35s\n"
         "assert near Player 201.76 1 -51 0.3\nwait active BtnUse 2s\ntap BtnUse\nwait 3s\n"
         "assert near Map1/Stage2/R4LeafMaze/BoothDoor/LeafLeft 199.36 2.3 -52 0.05\n",
         {"sound: BGMJesterRoomLeaf", "sound: NotOpenDoorKey"},
         "sound: OpenDoorKey"},
    };
    std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/content/scripts/stage2.txt");
    const std::string whole((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    for (const Case& c : cases) {
        const size_t cut = whole.find(c.cutBefore);
        ASSERT_NE(cut, std::string::npos) << c.name;
        const fs::path script =
            fs::temp_directory_path() / (std::string(c.name) + "-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(script) << whole.substr(0, cut) << c.steps;
        const GameRun run = RunGame(c.name, "--autoplay --stage 2 --script '" + script.string() + "'");
        fs::remove(script);
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << Tail(run);
        const std::vector<std::string> trail = Trail(run);
        EXPECT_TRUE(InOrder(trail, c.inOrder)) << c.name;
        const auto fromDeath = std::find(trail.rbegin(), trail.rend(), "screen: show LoseUI");
        EXPECT_EQ(std::count(trail.rbegin(), fromDeath, c.never), 0) << c.name << ": " << c.never;
    }
}

namespace {

std::string ShippedStageOne() {
    std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/content/scripts/stage1.txt");
    return std::string((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
}

// Plays the shipped stage-1 script from --stage 1 up to the comment line `cutBefore`,
// then `then`.
GameRun RunStageOneCut(const std::string& name, const char* cutBefore, const std::string& then) {
    const std::string whole = ShippedStageOne();
    const size_t cut = whole.find(cutBefore);
    if (cut == std::string::npos) {
        ADD_FAILURE() << "no \"" << cutBefore << "\" in stage1.txt";
        return {};
    }
    const fs::path script = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << whole.substr(0, cut) << then;
    GameRun run = RunGame(name, "--autoplay --stage 1 --script '" + script.string() + "'");
    fs::remove(script);
    return run;
}

}  // namespace

// Stage 1 from the depot: the block puzzle (each tile picked and put in, the
// last one raising the stair), the stick into the lever, battery B, the toys
// and battery A (the kangaroo wakes and kicks its den door in), the slot
// filled from the seat and the trolley off, the wheels, the station's jester
// and its two batteries, the slot again, the toys thrown, the wheels, and the
// crash into the buffers that moves the game on to stage 2 without the drone.
TEST(StagePlaythrough, StageOnePlaysFromTheDepotToTheCrashAndStandsInStageTwo) {
    const GameRun run = RunGame("stage1", "--autoplay --stage 1");
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    EXPECT_TRUE(InOrder(
        trail,
        {"analytics: PLAY_LEVEL_002",
         // Four tiles, each picked up and put in; the last match opens the way.
         "sound: PickKey", "sound: PickKey", "sound: PickKey", "sound: PickKey", "sound: PickKey", "sound: PickKey",
         "sound: PickKey", "sound: PickKey", "sound: OpenRoad",
         // The stick in the lever's socket brings the batteries.
         "sound: ReleaseBatteriesTrolley",
         // Battery B, three toys, battery A: the kangaroo's first kick.
         "sound: PickKey", "sound: PickKey", "sound: PickKey", "sound: PickKey", "sound: PickKey",
         "sound: KangarooBreakDoor",
         // The slot, filled from the seat: the trolley goes.
         "sound: ReleaseBatteriesTrolley", "sound: ReleaseBatteriesTrolley", "sound: TrainNormalRun",
         "sound: TrainStart", "sound: ClickButton3D", "sound: StreeringWheel",
         // The station: the jester, its batteries, the slot again.
         "sound: JumpScareJester", "sound: PickKey", "sound: PickKey", "sound: ReleaseBatteriesTrolley",
         "sound: ReleaseBatteriesTrolley", "sound: TrainStart",
         // Three toys over the back, the wheels, the buffers.
         "sound: PickKey", "sound: PickKey", "sound: PickKey", "sound: ClickButton3D", "sound: TrainImpact",
         "analytics: WIN_LEVEL_002", "storage: key Save_level_Game 2", "analytics: PLAY_LEVEL_003",
         "storage: file fbLevelStartMap.vyr [\"\", START_LEVEL_001, START_LEVEL_002, "
         "START_LEVEL_003]",
         "analytics: START_LEVEL_003", "storage: key Save_RemoteControl 0", "storage: key Save_DroneControl 0"}));
    auto count = [&](const char* line) { return std::count(trail.begin(), trail.end(), std::string(line)); };
    EXPECT_EQ(count("analytics: WIN_LEVEL_002"), 1);
    EXPECT_EQ(count("analytics: START_LEVEL_003"), 1);
    EXPECT_EQ(count("sound: KangarooBreakDoor"), 2) << "one kick for each door";
    EXPECT_EQ(count("screen: show LoseUI"), 0);
    EXPECT_EQ(count("sound: KangarooAttack"), 0) << "the trolley keeps ahead of the kangaroo";
    for (const std::string& a : Kind(run, "assert: ")) EXPECT_NE(a.find(" ok (line"), std::string::npos) << a;
}

// The deaths of stage 1 and what each revive restores. Caught on the platform
// before the station: back in the depot with the den's doors whole and the
// kangaroo at its door again (its route replays), the loaded batteries still
// in hand. Caught at the station: back on its platform with the trolley halted
// where the station stops it, the enemy train behind, the crash zone the catch
// hid back, and the kangaroo away until the slot or a wheel brings it. Off the
// viaduct into the ravine: the same checkpoint and the trolley back at the station.
TEST(StagePlaythrough, StageOneDeathsReviveAtTheDepotOrTheStationWithTheirStageRestored) {
    struct Case {
        const char* name;
        const char* cutBefore;  // a comment line of the shipped script
        const char* wrongStep;
        const char* afterRevive;
    };
    const Case cases[] = {
        {"caught-on-platform", "# Along to the platform's end", "wait active LoseUI 40s\n",
         "assert near Player 100 0.1 -25 0.5\nassert active DoorK1\nassert active DoorK2\n"
         "assert inactive DoorK1Broken\nassert inactive DoorK2Broken\nassert active KangarooRoot2\n"
         "assert near KangarooMap2 93.7 0 -4 0.3\nassert inactive EnemyTrain\n"
         // The door route replays: the first kick at the door.
         "wait 4s\nassert inactive DoorK1\n"},
        {"caught-at-station", "# Back to the slot: two more batteries", "wait active LoseUI 30s\n",
         "assert near Player 110 0.9 1 0.5\nassert near Map1/Stage1/Trolley/Rear 106 0.25 0.99 0.05\n"
         "assert active EnemyTrain\nassert active Buffers\nassert inactive KangarooRoot2\n"},
        {"ravine", "# Back to the ring of wheels", "joystick right 0.6s\nwait active LoseUI 10s\n",
         "assert near Player 110 0.9 1 0.5\nassert near Map1/Stage1/Trolley/Rear 106 0.25 0.99 0.05\n"
         "assert active Buffers\n"},
    };
    for (const Case& c : cases) {
        const std::string then =
            std::string(c.wrongStep) + "wait 1s\ntap BtnRevive\nwait active GamePlay 30s\nwait 0.5s\n" + c.afterRevive;
        const GameRun run = RunStageOneCut(c.name, c.cutBefore, then);
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << Tail(run);
        const std::vector<std::string> trail = Trail(run);
        EXPECT_TRUE(InOrder(trail, {"analytics: LOSE_LEVEL_002", "screen: show LoseUI", "screen: show GamePlayUI"}))
            << c.name;
    }
}
