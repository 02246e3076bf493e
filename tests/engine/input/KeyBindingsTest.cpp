/*
 * Checks reading key bindings from a text file and translating keys with them. Translate takes the
 * pressed key and returns the default key of the action it is bound to. A line that cannot be used
 * is logged with its number and changes no binding.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/input/KeyBindings.h"

using namespace eng;

namespace {

// The process id keeps test runs at the same time from sharing a file.
std::filesystem::path TempFile(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".txt");
}

}  // namespace

TEST(KeyBindings, AFileMovesActionsAndSaysWhichLinesItCouldNotUse) {
    const auto path = TempFile("keys");
    std::ofstream(path) << "# mine\n"
                           "Jump = J\n"
                           "pause = Esc   # an alias\n"
                           "Forward = spacebarx\n"
                           "Dance = k\n"
                           "Left\n";
    Log::Clear();
    const KeyBindings b = KeyBindings::Load(path.string());
    // The bindings are in memory by now, so the file can go before the checks.
    std::filesystem::remove(path);

    struct Case {
        const char* pressed;
        const char* seen;
    };
    const Case cases[] = {
        {"j", "space"},                    // the moved jump
        {"space", ""},                     // the old jump key no longer jumps
        {"escape", "escape"}, {"w", "w"},  // the unknown key name left Forward where it was
        {"left", "left"},                  // keys no action owns pass through
        {"k", "k"},
    };
    for (const Case& c : cases) EXPECT_EQ(b.Translate(c.pressed), c.seen) << c.pressed;
    const std::string where = path.string() + ":";
    EXPECT_TRUE(Log::Contains(where + "4: unknown key name 'spacebarx' for Forward; keeping w"));
    EXPECT_TRUE(Log::Contains(where + "5: unknown action 'Dance'"));
    EXPECT_TRUE(Log::Contains(where + "6: expected 'Action = key'"));
}

TEST(KeyBindings, AMissingFileIsWrittenWithTheDefaultsAndReadsBackTheSame) {
    const auto path = TempFile("keys-default");
    std::filesystem::remove(path);
    const KeyBindings first = KeyBindings::Load(path.string());
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(first.Translate("space"), "space");
    EXPECT_EQ(first.Translate("f11"), "f11");
    // Drops what the first load may have logged, so that the last check covers the second load
    // only. The file's name contains "keys", so a complaint that names the file would be found.
    Log::Clear();
    const KeyBindings again = KeyBindings::Load(path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(again.Text(), first.Text());
    EXPECT_FALSE(Log::Contains("keys"));
}
