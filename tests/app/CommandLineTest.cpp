// The executable's refusals: a run that cannot do what it was asked must say
// so and exit with an error, never end as a success.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Result {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

Result RunGame(const std::string& args) {
    Result r;
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + GAME_EXE + "' " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

TEST(CommandLine, RunsThatCannotDoWhatWasAskedFailWithTheReason) {
    const auto empty = std::filesystem::temp_directory_path() / ("empty-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty / "scenes");
    struct Case {
        std::string args;
        const char* message;
    };
    const Case cases[] = {
        {"--validate --content /nonexistent", "no content folder at /nonexistent"},
        {"--validate --content '" + empty.string() + "'", "no scenes in"},
        {"--headless --screenshot 10:x.png", "--screenshot needs a window"},
        {"--screenshot shot.png", "expected FRAME:FILE.png"},
        {"--screenshot -1:a.png", "FRAME must be a frame number from 0"},
        {"--screenshot 1x:a.png", "FRAME must be a frame number from 0"},
        {"--screenshot 12:", "missing file name"},
        {"--remote novalue", "--remote expects KEY=VALUE"},
        {"--viewer sometimes", "--viewer expects watch, close or never"},
    };
    for (const auto& c : cases) {
        const Result r = RunGame(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    std::filesystem::remove_all(empty);
}
