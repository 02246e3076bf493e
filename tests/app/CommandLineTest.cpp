// The executable's refusals: a run that cannot do what it was asked must say
// so and exit with an error, never end as a success.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The defaults stand for a run that never started: -1 passes the test's non-zero check, but the
// empty output fails its message check.
struct Result {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// The command goes through a shell and args is pasted in unescaped, so a path with spaces needs
// its own quotes.
Result RunGame(const std::string& args) {
    Result r;
    // Windowed cases draw without a display; the content is the shipped one.
    const std::string cmd = std::string("cd '") + GAME_SOURCE_DIR +
                            "' && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen '" + GAME_EXE + "' " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    // The pipe is read to its end first, as closing it early could kill a child that is still
    // writing with SIGPIPE. pclose then waits for the shell and returns its wait status.
    const int status = pclose(p);
    // WEXITSTATUS has a meaning only after a normal exit, so an end by signal becomes -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

TEST(CommandLine, RunsThatCannotDoWhatWasAskedFailWithTheReason) {
    const std::string source = GAME_SOURCE_DIR;
    // Runs that get as far as starting keep their progress out of the player's folder.
    const auto dataDir = std::filesystem::temp_directory_path() / ("command-line-data-" + std::to_string(::getpid()));
    const std::string run = "--data-dir '" + dataDir.string() + "' ";
    // The process id keeps test processes that run at the same time out of each other's folders.
    const auto empty = std::filesystem::temp_directory_path() / ("empty-content-" + std::to_string(::getpid()));
    // An existing but empty scenes folder gets past the missing-folder refusal to the one about no
    // scenes.
    std::filesystem::create_directories(empty / "scenes");
    struct Case {
        std::string args;
        const char* message;
    };
    // Many are near misses of valid values: 1x and 0.8x start as numbers, nan makes range
    // comparisons false, and 99999999999999999999 is above the unsigned 64-bit limit of about
    // 1.8e19.
    const Case cases[] = {
        {"--validate --content /nonexistent", "no content folder at /nonexistent"},
        {"--validate --content '" + empty.string() + "'", "no scenes in"},
        {"--headless --screenshot 10:x.png", "--screenshot needs a window"},
        {"--screenshot shot.png", "expected FRAME:FILE.png"},
        {"--screenshot -1:a.png", "FRAME must be a frame number from 0"},
        {"--screenshot 1x:a.png", "FRAME must be a frame number from 0"},
        {"--screenshot 12:", "missing file name"},
        {"--render-scale 0.1", "--render-scale needs a number from 0.25 to 1"},
        {"--render-scale 1.5", "--render-scale needs a number from 0.25 to 1"},
        {"--render-scale 0.8x", "--render-scale needs a number from 0.25 to 1"},
        {"--render-scale nan", "--render-scale needs a number from 0.25 to 1"},
        {"--safe-insets 10,20,30", "--safe-insets 10,20,30: expected LEFT,BOTTOM,RIGHT,TOP"},
        {"--safe-insets 0,0,0,-5", "expected LEFT,BOTTOM,RIGHT,TOP in pixels"},
        {"--remote novalue", "--remote expects KEY=VALUE"},
        {"--viewer sometimes", "--viewer expects watch, close or never"},
        {run + "--headless --frames 99999999999999999999", "--frames needs a whole number"},
        {run + "--headless --ad-load-delay nan", "--ad-load-delay expects seconds"},
        {run + "--headless --frames 5 --size 0x0", "unknown window size '0x0'"},
        {run + "--headless --frames 5 --script '" + source + "/tests'", "tests:0: is a directory, not a script"},
        {run + "--headless --frames 5 --script '" + source + "/tests/data/bad-inputs/script-frames-overflow.txt'",
         "frame count too large: '3000000000f'"},
        {run + "--frames 10 --screenshot 50:/tmp/shot.png", "1 screenshot(s) not taken: the run ended at frame 10"},
        {run + "--frames 10 --screenshot 3:/no-such-folder/shot.png", "Screenshot /no-such-folder/shot.png failed"},
        {run + "--headless --frames 3 --sdk analytics=vendor", "no analytics SDK named \"vendor\" (available: local)"},
    };
    // The checks are EXPECT rather than ASSERT, so one failing case neither hides the rest nor
    // skips the cleanup below.
    for (const auto& c : cases) {
        const Result r = RunGame(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    std::filesystem::remove_all(empty);
    // remove_all accepts a folder that was never created.
    std::filesystem::remove_all(dataDir);
}
