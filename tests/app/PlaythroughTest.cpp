// The shipped autoplay, run as a player would see it: the game binary plays
// Map1's first stage headless from the home screen to the chapter-complete
// screen, and its trace must show the screens, sounds and analytics events of
// that path in order.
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

TEST_F(Playthrough, AutoplayReachesTheChapterCompleteScreenAndExitsZero) {
    EXPECT_EQ(run().exitCode, 0) << run().output.substr(run().output.size() > 3000 ? run().output.size() - 3000 : 0);
    // Exactly this walk through the screens: one death and one revive on the way.
    const std::vector<std::string> shown = Kind(run(), "screen: show ");
    EXPECT_EQ(shown, (std::vector<std::string>{"HomeUI", "IntroUI", "GamePlayUI", "LoseUI", "GamePlayUI",
                                               "WinFullChapterUI"}));
    // The script's own checks: the HUD gone while the lose screen is up, the end screen up at the end.
    std::vector<std::string> checks;
    for (const std::string& a : Kind(run(), "assert: ")) checks.push_back(a.substr(0, a.find(" (line")));
    EXPECT_TRUE(InOrder(checks, {"inactive GamePlay ok", "active WinFullChapterUI ok"}));
}

TEST_F(Playthrough, SoundsFollowThePickUpsDoorsDeathAndLiftRide) {
    EXPECT_TRUE(InOrder(Kind(run(), "sound: audio play "), {
                                                               "BackGround",        // home
                                                               "BackGroundIngame",  // the run starts
                                                               "PickKey",           // the remote
                                                               "map1VoiceC2",       // its tutorial line
                                                               "PickKey",           // the key
                                                               "OpenDoorKey",       // the key door takes it
                                                               "OpenDoor",
                                                               "LoseScreen",      // caught by the monster
                                                               "OpenDoorNotKey",  // the button door
                                                               "OpenDoor",
                                                               "Wipers",  // the lift's lever
                                                               "MoveEvelator",
                                                               "WinScreen",
                                                           }));
    // The key door was never tried without the key.
    for (const std::string& s : Kind(run(), "sound: audio play ")) EXPECT_NE(s, "NotOpenDoorKey");
}

TEST_F(Playthrough, AnalyticsRecordTheStartDeathReviveAndWin) {
    std::vector<std::string> events;
    for (const std::string& e : Kind(run(), "analytics: "))
        if (e.rfind("ad_impression", 0) != 0) events.push_back(e);
    EXPECT_TRUE(InOrder(events, {"PLAY_LEVEL_001", "START_LEVEL_001", "CLICK_KEY_TUTORIALS", "LOSE_LEVEL_001",
                                 "VIDEO_REWARD_AD_SHOW", "CHECK_REVIVE 1", "WIN_LEVEL_001"}));
    // One life lost, one revive bought.
    EXPECT_EQ(std::count(events.begin(), events.end(), "LOSE_LEVEL_001"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "CHECK_REVIVE 1"), 1);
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
