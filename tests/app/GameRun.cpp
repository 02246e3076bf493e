#include "GameRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace playthrough {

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

std::string ShippedScript(const std::string& file) {
    std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/content/scripts/" + file);
    return std::string((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
}

// Plays `script` from stage 0 (--stage 0, as Continue would, and the autoplay's
// settings), or as a new game from home on a fresh profile with `newProfile`.
namespace {

// Plays `script` from a file of its own, started with `start`, then `extraArgs`.
GameRun RunScriptFile(const std::string& name, const std::string& start, const std::string& script,
                      const std::string& extraArgs) {
    const fs::path file = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << script;
    GameRun run = RunGame(name, start + " --script '" + file.string() + "' " + extraArgs);
    fs::remove(file);
    return run;
}

}  // namespace

GameRun RunScript(const std::string& name, const std::string& script, const std::string& extraArgs, bool newProfile) {
    return RunScriptFile(name, newProfile ? "--autoplay" : "--autoplay --stage 0", script, extraArgs);
}

GameRun RunStageScript(const std::string& name, int stage, const std::string& script, const std::string& extraArgs) {
    return RunScriptFile(name, "--autoplay --stage " + std::to_string(stage), script, extraArgs);
}

GameRun RunStageCut(const std::string& name, int stage, const std::string& cutBefore, const std::string& then,
                    const std::string& extraArgs) {
    const std::string file = "stage" + std::to_string(stage) + ".txt";
    const std::string whole = ShippedScript(file);
    const size_t cut = whole.find(cutBefore);
    if (cut == std::string::npos) {
        ADD_FAILURE() << "no \"" << cutBefore << "\" in " << file;
        return {};
    }
    return RunStageScript(name, stage, whole.substr(0, cut) + then, extraArgs);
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

}  // namespace playthrough
