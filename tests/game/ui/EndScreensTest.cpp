/*
 * Opens the lose, win and chapter-complete screens in turn on one fixed map and stage, and reads
 * the analytics events each sends back from the log. The log is cleared before each screen opens,
 * so a case sees its own events alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DataDir.h"
#include "ScreenRig.h"
#include "engine/core/Log.h"
#include "game/flow/GameController.h"
#include "game/services/FirebaseLog.h"
#include "game/storage/Prefs.h"
#include "game/ui/LoseUI.h"
#include "game/ui/WinFullChapterUI.h"
#include "game/ui/WinUI.h"

using namespace game;
using namespace screens_test;

namespace {
// Matches at the start of a line only: rfind with position 0 cannot find the prefix further in.
std::vector<std::string> LoggedWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const LogLine& l : Log::Lines())
        if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
    return out;
}
}  // namespace

// On the second map's third stage the end screens number their events
// differently: the lose and chapter-complete screens by stage, the win screen
// by map.
TEST(EndScreens, EachScreenReportsItsOwnNumber) {
    DataDir dir("end-screens");
    World w;
    w.MakeCurrent();
    w.CreateGameObject("Analytics")->AddComponent<FirebaseLog>();
    auto* gc = w.CreateGameObject("GameController")->AddComponent<GameController>();
    // Both numbers count from zero while the events count from one: map 1 is reported as 002 and
    // stage 2 as 003.
    gc->numLevel = 1;
    Prefs::SAVE_LEVEL_GAME = 2;

    auto* lose = Inactive<LoseUI>(w, "Lose");
    auto* win = Inactive<WinUI>(w, "Win");
    auto* full = Inactive<WinFullChapterUI>(w, "Full");
    struct Case {
        UIControl* screen;
        std::string lose, win;
    };
    for (const Case& c :
         {Case{lose, "LOSE_LEVEL_003", ""}, Case{win, "", "WIN_LEVEL_002"}, Case{full, "", "WIN_LEVEL_003"}}) {
        Log::Clear();
        c.screen->Show(true);
        const auto loses = LoggedWith("LOSE_LEVEL_");
        const auto wins = LoggedWith("WIN_LEVEL_");
        if (c.lose.empty()) {
            EXPECT_TRUE(loses.empty()) << c.screen->gameObject()->name;
        } else {
            // The lose event may be logged more than once, but each line must carry the same
            // number. The win event is held to exactly one line, or none for the lose screen.
            ASSERT_FALSE(loses.empty());
            for (const std::string& l : loses) EXPECT_EQ(l, c.lose);
        }
        EXPECT_EQ(wins, c.win.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.win})
            << c.screen->gameObject()->name;
        c.screen->Show(false);
    }
}
