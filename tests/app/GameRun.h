// Runs the game binary headless with a script and reads its trace: the
// shared rig of the playthrough tests (the whole map, and each stage alone).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace playthrough {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // trace lines without their frame and time stamp
    std::string output;              // everything printed, for failure messages
};

// "frame 95 t=1.58 screen: show GamePlayUI" -> "screen: show GamePlayUI".
std::string Unstamped(const std::string& line);

// Runs the game headless on a fresh data folder from the source tree with `extraArgs`.
GameRun RunGame(const std::string& name, const std::string& extraArgs);

// The screen, sound, analytics and storage lines, as "screen: show HomeUI",
// "sound: audio play PickKey" (shortened to "sound: PickKey"), "storage: key Tutorial 1".
std::vector<std::string> Trail(const GameRun& run);

// The end of the output, for failure messages.
std::string Tail(const GameRun& run);

// The game time of the first line that ends with `what` ("screen: show IntroUI"), or -1.
double TimeOf(const GameRun& run, const std::string& what);

// The text of a shipped script in content/scripts ("stage0.txt").
std::string ShippedScript(const std::string& file);

// Plays `script` from stage 0 (--stage 0, as Continue would, and the autoplay's
// settings), or as a new game from home on a fresh profile with `newProfile`.
GameRun RunScript(const std::string& name, const std::string& script, const std::string& extraArgs = "",
                  bool newProfile = false);

// Plays `script` from --stage `stage` with the autoplay's settings and `extraArgs`.
GameRun RunStageScript(const std::string& name, int stage, const std::string& script,
                       const std::string& extraArgs = "");

// Plays the shipped script of `stage` ("stage1.txt") up to its comment line
// `cutBefore`, then `then`, as RunStageScript does. A script without that line
// fails the test and plays nothing (the run's exit code stays -1).
GameRun RunStageCut(const std::string& name, int stage, const std::string& cutBefore, const std::string& then,
                    const std::string& extraArgs = "");

// The lines that start with `prefix`, with the prefix taken off.
std::vector<std::string> Kind(const GameRun& run, const std::string& prefix);

// Whether `expected` occurs in `seen` in this order (other entries may lie between).
::testing::AssertionResult InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& expected);

}  // namespace playthrough
