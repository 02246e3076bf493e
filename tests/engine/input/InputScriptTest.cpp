/*
 * Checks a script's path from text to input events. InputScript turns text into commands that
 * remember their source and line; ScriptPlayer runs them against FakeTargets, which supplies
 * positions and states, and each Poll adds one frame's events. Play gathers these as short
 * strings, so that a test can compare a whole run with a list of frames. Parse errors are thrown
 * as ScriptError, while errors during a run stop the player and are read from error().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Trace.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"

namespace eng {
namespace {

using Op = ScriptCommand::Op;
constexpr float kDt = 1.0f / 60.0f;

TEST(InputScriptParse, EveryCommandWithCommentsQuotesAndUnits) {
    InputScript s = InputScript::Parse(R"(# a playthrough
wait 1.5
wait 30f
wait 250 ms
tap "Btn Play"   # names may hold blanks
tap Canvas/Home/BtnPlay
press Space
hold W 2s &
joystick 0.5 -1 40 frames
joystick up 1
look 100 -20
look 100 0 0.5s
assert active GamePlayUI
ASSERT inactive Home
wait active Lose
wait inactive "Loading Bar" 30s
)",
                                       "play.txt");
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 15u);
    EXPECT_EQ(c[0].op, Op::Wait);
    EXPECT_FLOAT_EQ(c[0].duration.seconds, 1.5f);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_TRUE(c[1].duration.inFrames);
    EXPECT_EQ(c[1].duration.frames, 30);
    EXPECT_FLOAT_EQ(c[2].duration.seconds, 0.25f);
    EXPECT_EQ(c[3].target, "Btn Play");
    EXPECT_EQ(c[4].target, "Canvas/Home/BtnPlay");
    EXPECT_EQ(c[5].op, Op::Press);
    EXPECT_EQ(c[6].op, Op::Hold);
    EXPECT_TRUE(c[6].background);
    EXPECT_EQ(c[7].vector, Vector2(0.5f, -1));
    EXPECT_EQ(c[7].duration.frames, 40);
    EXPECT_EQ(c[8].vector, Vector2(0, 1));
    EXPECT_EQ(c[9].vector, Vector2(100, -20));
    // A look without a time lasts one frame, whereas hold and turn without one are errors.
    EXPECT_EQ(c[9].duration.frames, 1);
    EXPECT_FLOAT_EQ(c[10].duration.seconds, 0.5f);
    EXPECT_EQ(c[11].op, Op::AssertActive);
    EXPECT_EQ(c[12].op, Op::AssertInactive);
    EXPECT_EQ(c[12].line, 14);
    EXPECT_EQ(c[13].op, Op::WaitActive);
    EXPECT_EQ(c[13].target, "Lose");
    EXPECT_FLOAT_EQ(c[13].duration.seconds, 10.0f);  // the default limit
    EXPECT_EQ(c[14].op, Op::WaitInactive);
    EXPECT_EQ(c[14].target, "Loading Bar");
    EXPECT_FLOAT_EQ(c[14].duration.seconds, 30.0f);
}

TEST(InputScriptParse, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\njump", "s.txt:2: unknown command 'jump'"},
        {"\n\nwait soon", "s.txt:3: bad time 'soon'"},
        {"wait 2 hours", "s.txt:1: unexpected 'hours'"},
        {"wait 1.5f", "s.txt:1: frame count must be whole: '1.5f'"},
        {"wait -1", "s.txt:1: bad time '-1'"},
        {"tap", "s.txt:1: missing object name"},
        {"tap \"Btn", "s.txt:1: unterminated quote"},
        {"hold W", "s.txt:1: missing time"},
        {"joystick 2 0 1", "s.txt:1: stick direction must be within -1..1"},
        {"look 10", "s.txt:1: missing pixels y"},
        {"assert visible X", "s.txt:1: unknown assertion 'visible' (expected 'active', 'inactive' or 'near')"},
        {"assert near Player 1 2", "s.txt:1: missing z"},
        {"assert near Player 1 2 3 -1", "s.txt:1: the distance must not be negative"},
        {"wait 1 &", "s.txt:1: 'wait' cannot run in the background"},
        {"turn Wheel 2 0 1s", "s.txt:1: the radius must be positive"},
        {"turn Wheel 2 80", "s.txt:1: missing time"},
        {"maybe press K", "s.txt:1: only 'tap' can be a 'maybe'"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.text, "s.txt");
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
}

TEST(InputScriptParse, MissingFileIsAnError) {
    EXPECT_THROW(InputScript::Load("/nonexistent/dir/script.txt"), ScriptError);
}

// Stands in for the game's scene. The player asks it again as it runs, so a test may change an
// element between two Play calls, and the object must outlive the player. An Element in braces
// reads, in order: exists, active, screen position, world position.
class FakeTargets : public ScriptTargets {
public:
    std::map<std::string, Element, std::less<>> elements;
    std::optional<Stick> stick;
    std::optional<Vector2> pad;

    Element FindElement(std::string_view name) override {
        auto it = elements.find(name);
        return it == elements.end() ? Element{} : it->second;
    }
    std::optional<Stick> Joystick() override { return stick; }
    std::optional<Vector2> LookPad() override { return pad; }
};

// Gives an event the compact form used in the expected frames: a press by pointer 1 at (100, 50)
// becomes down1 100,50. %g drops trailing zeros and keeps six significant digits, which hides tiny
// rounding errors in positions.
std::string Describe(const InputEvent& e) {
    using T = InputEvent::Type;
    char buf[96];
    switch (e.type) {
        case T::PointerDown:
            std::snprintf(buf, sizeof buf, "down%d %g,%g", e.pointerId, e.position.x, e.position.y);
            break;
        case T::PointerUp: std::snprintf(buf, sizeof buf, "up%d %g,%g", e.pointerId, e.position.x, e.position.y); break;
        case T::PointerMove:
            std::snprintf(buf, sizeof buf, "move%d %g,%g", e.pointerId, e.position.x, e.position.y);
            break;
        case T::KeyDown: return "keydown " + e.key;
        case T::KeyUp: return "keyup " + e.key;
    }
    return buf;
}

// Runs the script and returns, per frame, what it produced.
std::vector<std::vector<std::string>> Play(ScriptPlayer& player, int frames) {
    std::vector<std::vector<std::string>> log;
    // f starts at 0 in every call, even for a player already part way through its script. Tests
    // that call Play repeatedly need progress to come from the polls, not from this number.
    for (int f = 0; f < frames; ++f) {
        std::vector<InputEvent> events;
        player.Poll(f, kDt, events);
        std::vector<std::string> line;
        for (const auto& e : events) line.push_back(Describe(e));
        log.push_back(line);
    }
    return log;
}

using Frames = std::vector<std::vector<std::string>>;

TEST(ScriptPlayerTest, TapsPressesAndWaitsRunInSequence) {
    FakeTargets t;
    t.elements["Play"] = {true, true, {100, 50}};
    // A command starts on the frame in which the one before it ends. The tap goes down on frame 0
    // and up on frame 1, where K goes down; K comes up on frame 2, the wait covers frames 2 and 3,
    // and the second tap starts on frame 4. The last argument is the first pointer id, and the
    // next touch takes the following one.
    ScriptPlayer p(InputScript::Parse("tap Play\npress K\nwait 2f\ntap Play\n"), t, 1);
    EXPECT_EQ(
        Play(p, 6),
        (Frames{{"down1 100,50"}, {"up1 100,50", "keydown K"}, {"keyup K"}, {}, {"down2 100,50"}, {"up2 100,50"}}));
    EXPECT_TRUE(p.finished());
    EXPECT_FALSE(p.failed());
}

TEST(ScriptPlayerTest, StickHoldLastsItsTimeAndBackgroundLetsTheNextLineStart) {
    FakeTargets t;
    t.stick = ScriptTargets::Stick{{200, 150}, 60};
    t.pad = Vector2{900, 400};
    // 3 frames of stick up while the look pad is dragged 30 px right over 3 frames.
    ScriptPlayer p(InputScript::Parse("joystick up 0.05 &\nlook 30 0 3f\n"), t, 1);
    // The stick is pressed at its centre and pushed by its radius a frame later, 150 + 60 = 210.
    // It sends no more moves while held and lifts on frame 3, since 0.05 s is 3 frames. The drag
    // covers 10 px a frame, from 900 to 930, and lifts on the frame after its last move.
    EXPECT_EQ(Play(p, 6), (Frames{{"down1 200,150", "down2 900,400"},
                                  {"move1 200,210", "move2 910,400"},
                                  {"move2 920,400"},
                                  {"up1 200,210", "move2 930,400"},
                                  {"up2 930,400"},
                                  {}}));
    EXPECT_TRUE(p.finished());
}

TEST(ScriptPlayerTest, AHeldTapStaysDownItsTimeAndAMaybeTapSkipsWhatIsNotThere) {
    FakeTargets t;
    t.elements["Rotate"] = {true, true, {40, 60}};
    t.elements["Check"] = {true, false, {80, 60}};
    ScriptPlayer p(InputScript::Parse("tap Rotate 3f\nmaybe tap Check\nmaybe tap Gone\nmaybe tap Rotate\n"), t, 1);
    // The three-frame tap lifts on frame 3. Check is inactive and Gone does not exist, so both are
    // skipped without using up a frame or a pointer id, and the last tap goes down on frame 3 as
    // pointer 2.
    EXPECT_EQ(Play(p, 8), (Frames{{"down1 40,60"}, {}, {}, {"up1 40,60", "down2 40,60"}, {"up2 40,60"}, {}, {}, {}}));
    EXPECT_TRUE(p.finished());
    EXPECT_FALSE(p.failed());
}

TEST(ScriptPlayerTest, TurnCirclesTheElementClockwiseFromAboveThenLifts) {
    FakeTargets t;
    t.elements["Wheel"] = {true, true, {300, 200}};
    // A whole turn over 4 frames: a quarter turn per frame, right, down, left, up.
    ScriptPlayer p(InputScript::Parse("turn Wheel 1 50 4f\nturn Wheel -0.25 50 1f\n"), t, 1);
    // Screen y grows upwards, so the start above the centre is (300, 200 + 50). The negative
    // quarter turn runs the other way, from the top to the left at (250, 200), and its press
    // shares a frame with the first turn's release.
    EXPECT_EQ(Play(p, 8), (Frames{{"down1 300,250"},
                                  {"move1 350,200"},
                                  {"move1 300,150"},
                                  {"move1 250,200"},
                                  {"move1 300,250"},
                                  {"up1 300,250", "down2 300,250"},
                                  {"move2 250,200"},
                                  {"up2 250,200"}}));
    EXPECT_TRUE(p.finished());
}

TEST(ScriptPlayerTest, SecondWaitsCountRealTime) {
    FakeTargets t;
    ScriptPlayer p(InputScript::Parse("wait 1\npress A\n"), t);
    // Sixty steps of kDt add up to the 1 s wait, so frames 0 to 59 stay empty and the press comes
    // on frame 60. The test itself takes no real second.
    Frames f = Play(p, 62);
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(f[i].empty()) << i;
    EXPECT_EQ(f[60], std::vector<std::string>{"keydown A"});
}

TEST(ScriptPlayerTest, MissingTargetsAndFailedAssertionsStopWithTheLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Shown stands at (3, 0, 4), which is sqrt(9 + 16) = 5 m from the origin. A distance of 0 at
    // that exact spot passes, so the limit itself counts as near. Scripts with two lines pass the
    // first, to show that the error names the second.
    const Case cases[] = {
        {"wait 1f\ntap Nowhere", "run.txt:2: no object named 'Nowhere'"},
        {"tap Hidden", "run.txt:1: 'Hidden' is not active"},
        {"assert active Hidden", "run.txt:1: assertion failed: 'Hidden' is not active"},
        {"assert inactive Shown", "run.txt:1: assertion failed: 'Shown' is active"},
        {"assert active Nowhere", "run.txt:1: no object named 'Nowhere'"},
        {"joystick 1 0 1", "run.txt:1: there is no active joystick"},
        {"look 1 0", "run.txt:1: there is no active look pad"},
        {"assert near Shown 0 0 0 1.5",
         "run.txt:1: assertion failed: 'Shown' is at (3.00, 0.00, 4.00), 5.00 m from (0.00, 0.00, 0.00)"},
        {"assert near Shown 3 0 4 0\nassert near Nowhere 0 0 0 1", "run.txt:2: no object named 'Nowhere'"},
        {"wait near Shown 3 0 4 0.1 2f\nwait near Shown 0 0 0 1 1f",
         "run.txt:2: 'Shown' did not come near the point in time"},
    };
    FakeTargets t;
    t.elements["Hidden"] = {true, false, {}};
    t.elements["Shown"] = {true, true, {}, {3, 0, 4}};
    for (const Case& c : cases) {
        ScriptPlayer p(InputScript::Parse(c.script, "run.txt"), t);
        Frames f = Play(p, 3);
        EXPECT_TRUE(p.failed()) << c.script;
        // A failed run counts as finished too, so finished() alone does not mean success.
        EXPECT_TRUE(p.finished());
        EXPECT_EQ(p.error(), c.error);
        EXPECT_TRUE(f[2].empty()) << "events after the error: " << c.script;
    }
}

TEST(ScriptPlayerTest, OnACoveredScreenATouchOrKeyWaitsForTheCoverToGo) {
    FakeTargets t;
    t.elements["Continue"] = {true, true, {640, 300}};
    t.stick = ScriptTargets::Stick{{200, 150}, 60};
    t.pad = Vector2{900, 400};
    struct Case {
        const char* line;
        const char* first;  // what the game gets on the first uncovered frame
    };
    // Even maybe tap waits under a cover instead of skipping its line. The expected events follow
    // from the targets above: the turn starts 50 above Continue, at 300 + 50 = 350.
    for (const Case& c : {Case{"tap Continue", "down1 640,300"}, Case{"maybe tap Continue", "down1 640,300"},
                          Case{"press Space", "keydown Space"}, Case{"hold Space 1", "keydown Space"},
                          Case{"joystick up 1", "down1 200,150"}, Case{"look 10 0", "down1 900,400"},
                          Case{"turn Continue 1 50 4f", "down1 640,350"}}) {
        bool covered = true;
        ScriptPlayer p(InputScript::Parse(c.line, "run.txt"), t, 1);
        // The callback reads covered by reference and is asked again on later frames, so clearing
        // the flag below lifts the cover for the same player.
        p.SetCover([&covered] { return covered ? std::string("the interstitial") : std::string(); });
        EXPECT_EQ(Play(p, 3), (Frames{{}, {}, {}})) << c.line;
        EXPECT_FALSE(p.failed()) << c.line;
        EXPECT_FALSE(p.finished()) << c.line;
        covered = false;
        const Frames after = Play(p, 1);
        ASSERT_FALSE(after[0].empty()) << c.line;
        EXPECT_EQ(after[0][0], c.first) << c.line;
    }
    // An ad that never closes stops the run on the line that waited for it.
    ScriptPlayer stuck(InputScript::Parse("wait 1f\ntap Continue\n", "run.txt"), t);
    stuck.SetCover([] { return std::string("the consent form"); });
    // 61 s in steps of kDt is about 3660 frames, a second beyond the 60 s limit, which leaves room
    // for the one-frame wait.
    Play(stuck, int(61.0f / kDt));
    EXPECT_EQ(stuck.error(), "run.txt:2: the screen stayed covered by the consent form for 60 s");
}

TEST(ScriptPlayerTest, WhatIsHeldWhenTheScreenIsCoveredOnlyLetsGo) {
    FakeTargets t;
    t.stick = ScriptTargets::Stick{{200, 150}, 60};
    t.pad = Vector2{900, 400};
    bool covered = false;
    ScriptPlayer p(InputScript::Parse("hold K 3f &\njoystick up 3f &\nlook 30 0 3f\n"), t, 1);
    p.SetCover([&covered] { return covered ? std::string("the rewarded video") : std::string(); });
    EXPECT_EQ(Play(p, 1), (Frames{{"keydown K", "down1 200,150", "down2 900,400"}}));
    // Time goes on for all three gestures under the cover. K and the stick are released on frame
    // 3, as they would be without it, and the stick lifts at 210 although the move there was not
    // sent. The drag lifts at 930 a frame later.
    covered = true;
    // The stick's push and the pad's drag go to the ad; each release still comes.
    EXPECT_EQ(Play(p, 4), (Frames{{}, {}, {"keyup K", "up1 200,210"}, {"up2 930,400"}}));
    EXPECT_TRUE(p.finished());
    EXPECT_FALSE(p.failed());
}

TEST(ScriptPlayerTest, WaitsForAnObjectStateUpToALimit) {
    FakeTargets t;
    ScriptPlayer p(InputScript::Parse("wait active Lose 10f\npress R\nwait inactive Lose 2f\n", "w.txt"), t);
    Frames f = Play(p, 4);  // the object does not exist yet: still waiting
    EXPECT_FALSE(p.failed());
    t.elements["Lose"] = {true, true, {}};
    f = Play(p, 1);
    EXPECT_EQ(f[0], std::vector<std::string>{"keydown R"});
    // The first of these frames releases R and starts the second wait. Lose stays active, so the
    // two-frame limit has run out by the third.
    Play(p, 3);
    EXPECT_EQ(p.error(), "w.txt:3: 'Lose' did not become inactive in time");
}

TEST(ScriptPlayerTest, PassingAssertionsAreTraced) {
    FakeTargets t;
    t.elements["Shown"] = {true, true, {}};
    // Trace is shared by the whole process, so old lines are cleared first and tracing is switched
    // off again before the checks.
    Trace::Clear();
    Trace::Enable(nullptr, false);
    ScriptPlayer p(InputScript::Parse("\nassert active Shown\npress B"), t);
    Play(p, 2);
    Trace::Disable();
    EXPECT_FALSE(p.failed());
    EXPECT_THAT(Trace::Lines(), testing::Contains("frame 0 t=0.00 assert: active Shown ok (line 2)"));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {
// The ofstream is a temporary that closes at the end of the statement, so the text is written out
// before the caller loads the returned path.
std::string WriteScript(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
    return path.string();
}
}  // namespace

// A map's script is its stages' scripts one after another: commands come in
// file order, errors and failures name the included file and its own line.
TEST(InputScriptParse, IncludedScriptsKeepTheirOwnNamesAndLines) {
    const auto dir = std::filesystem::temp_directory_path() / ("script-include-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string stage = WriteScript(dir / "stage.txt", "# a stage\ntap BtnUse\n");
    // The bare name in the include is looked up beside the including script, not in the working
    // directory. The include itself becomes no command.
    const std::string map = WriteScript(dir / "map.txt", "tap BtnPlay\ninclude stage.txt\nwait 1s\n");
    const InputScript s = InputScript::Load(map);
    ASSERT_EQ(s.commands().size(), 3u);
    EXPECT_EQ(s.commands()[1].target, "BtnUse");
    EXPECT_EQ(s.commands()[1].source, stage);
    EXPECT_EQ(s.commands()[1].line, 2);
    EXPECT_EQ(s.commands()[2].source, map);

    FakeTargets t;
    t.elements["BtnPlay"] = {true, true, {}};
    ScriptPlayer p(InputScript::Load(map), t);
    Play(p, 4);
    EXPECT_EQ(p.error(), stage + ":2: no object named 'BtnUse'");

    WriteScript(dir / "bad.txt", "wait 1s\njump\n");
    WriteScript(dir / "loop.txt", "include loop.txt\n");
    // An error inside an included file is reported there, but a file that cannot be opened is
    // reported at the include line that asked for it. A script that includes itself hits a depth
    // limit instead of recursing without end.
    const std::pair<std::string, std::string> errors[] = {
        {"include bad.txt", (dir / "bad.txt").string() + ":2: unknown command 'jump'"},
        {"include missing.txt",
         (dir / "m.txt").string() + ":1: cannot open the script '" + (dir / "missing.txt").string() + "'"},
        {"include loop.txt", (dir / "loop.txt").string() + ":1: scripts include each other too deeply"},
    };
    for (const auto& [text, message] : errors) {
        try {
            InputScript::Load(WriteScript(dir / "m.txt", text));
            ADD_FAILURE() << "no error for: " << text;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace eng
