/*
 * Checks how InputState turns pushed events into the keys, axes and touches that are read during a
 * frame. Push only queues; BeginFrame applies the queue and advances time, so the state is read
 * after a BeginFrame call. An event that would hide an earlier one, such as a release in the same
 * frame as its press, is kept for a later frame. The last test feeds the state from ScriptedInput
 * in the order Poll, Push, BeginFrame.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

namespace eng {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// The defaulted comparison lets one EXPECT_EQ check all three answers, in the order down, held,
// up.
struct KeyEdges {
    bool down, held, up;
    bool operator==(const KeyEdges&) const = default;
};
KeyEdges Edges(const InputState& in, const char* key) { return {in.GetKeyDown(key), in.GetKey(key), in.GetKeyUp(key)}; }

TEST(InputStateKeys, EdgesLastOneFrameAndQuickPressSpreadsOverTwoFrames) {
    InputState in;
    in.Push(InputEvent::KeyDown("K"));
    in.BeginFrame(kDt);
    EXPECT_EQ(Edges(in, "K"), (KeyEdges{true, true, false}));
    in.Push(InputEvent::KeyDown("K"));  // auto-repeat
    in.BeginFrame(kDt);
    // Only a change from up to down raises the down edge, so a repeat leaves just held true.
    EXPECT_EQ(Edges(in, "K"), (KeyEdges{false, true, false}));
    in.Push(InputEvent::KeyUp("K"));
    in.BeginFrame(kDt);
    EXPECT_EQ(Edges(in, "K"), (KeyEdges{false, false, true}));
    in.BeginFrame(kDt);
    EXPECT_EQ(Edges(in, "K"), (KeyEdges{false, false, false}));

    // Down and up inside one frame: the press must still be seen.
    in.Push(InputEvent::KeyDown("space"));
    in.Push(InputEvent::KeyUp("space"));
    in.BeginFrame(kDt);
    // The release waits for the next BeginFrame, which leaves the key held for one whole frame.
    EXPECT_EQ(Edges(in, "Space"), (KeyEdges{true, true, false}));
    in.BeginFrame(kDt);
    EXPECT_EQ(Edges(in, "Space"), (KeyEdges{false, false, true}));
}

TEST(InputStateKeys, NamesAreCaseInsensitiveWithArrowAliases) {
    InputState in;
    in.Push(InputEvent::KeyDown("left"));
    in.Push(InputEvent::KeyDown("h"));
    in.BeginFrame(kDt);
    EXPECT_TRUE(in.GetKeyDown("LeftArrow"));
    EXPECT_TRUE(in.GetKey("H"));
    EXPECT_FALSE(in.GetKey("Right"));
}

TEST(InputStateAxes, RampTowardsPressedDirectionThenBackWithSnapOnReversal) {
    InputState in;
    in.Push(InputEvent::KeyDown("D"));
    for (int i = 0; i < 10; ++i) in.BeginFrame(kDt);
    EXPECT_NEAR(in.GetAxis("Horizontal"), 0.5f, 1e-4f);  // 3 units/s for 1/6 s
    EXPECT_EQ(in.GetAxisRaw("Horizontal"), 1.0f);
    // Thirty frames at this rate would reach 1.5, so the check also shows that the axis stops at
    // 1.
    for (int i = 0; i < 20; ++i) in.BeginFrame(kDt);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 1.0f);

    // Reversing snaps through zero instead of sliding back across it.
    in.Push(InputEvent::KeyUp("D"));
    in.Push(InputEvent::KeyDown("LeftArrow"));
    in.BeginFrame(kDt);
    // One frame adds 3 / 60 = 0.05, counted from zero. Without the snap the axis would still be
    // positive, at 1 - 0.05 = 0.95.
    EXPECT_NEAR(in.GetAxis("Horizontal"), -0.05f, 1e-4f);

    in.Push(InputEvent::KeyUp("LeftArrow"));
    in.BeginFrame(kDt);
    EXPECT_NEAR(in.GetAxis("Horizontal"), 0.0f, 1e-4f);
    EXPECT_EQ(in.GetAxis("Vertical"), 0.0f);

    in.Push(InputEvent::KeyDown("W"));
    in.Push(InputEvent::KeyDown("S"));  // both: no direction
    in.BeginFrame(kDt);
    EXPECT_EQ(in.GetAxisRaw("Vertical"), 0.0f);
    // An unknown axis name reads as 0 and is not an error.
    EXPECT_EQ(in.GetAxis("Nonsense"), 0.0f);
}

TEST(InputStateTouches, PhasesDeltasAndPrimaryDown) {
    InputState in;
    in.Push(InputEvent::PointerDown(0, {10, 20}));
    in.BeginFrame(kDt);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(in.PrimaryPointerDown());
    EXPECT_EQ(in.mousePosition(), Vector2(10, 20));

    in.Push(InputEvent::PointerDown(3, {300, 40}));  // a second finger
    in.Push(InputEvent::PointerMove(0, {15, 22}));
    in.BeginFrame(kDt);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Moved);
    // The delta is the new position minus the previous frame's: (15 - 10, 22 - 20).
    EXPECT_EQ(in.FindTouch(0)->deltaPosition, Vector2(5, 2));
    EXPECT_EQ(in.FindTouch(3)->phase, TouchPhase::Began);

    in.BeginFrame(kDt);
    EXPECT_FALSE(in.PrimaryPointerDown());
    EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Stationary);
    EXPECT_EQ(in.FindTouch(0)->deltaPosition, Vector2(0, 0));

    in.Push(InputEvent::PointerUp(0, {18, 22}));
    in.BeginFrame(kDt);
    // An ended touch stays readable for one frame, with its last movement of 18 - 15 = 3, and is
    // gone after the next BeginFrame.
    EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(in.FindTouch(0)->deltaPosition, Vector2(3, 0));
    in.BeginFrame(kDt);
    EXPECT_EQ(in.FindTouch(0), nullptr);
    EXPECT_EQ(in.touchCount(), 1);

    in.Push(InputEvent::PointerMove(0, {50, 60}));  // hover: moves the mouse, no touch
    in.BeginFrame(kDt);
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.mousePosition(), Vector2(50, 60));
}

TEST(InputStateTouches, ClickWithinOneFrameBeginsThenEnds) {
    InputState in;
    in.Push(InputEvent::PointerDown(0, {5, 5}));
    in.Push(InputEvent::PointerUp(0, {5, 5}));
    in.Push(InputEvent::PointerDown(0, {7, 7}));  // a double click queued behind
    // The three events for this pointer are dealt out one per frame, so neither click is lost.
    in.BeginFrame(kDt);
    EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Began);
    in.BeginFrame(kDt);
    EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Ended);
    in.BeginFrame(kDt);
    ASSERT_NE(in.FindTouch(0), nullptr);
    EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Began);
    EXPECT_EQ(in.FindTouch(0)->position, Vector2(7, 7));
}

TEST(ScriptedInputTest, DragAndStickHoldFeedTheStateFrameByFrame) {
    ScriptedInput script;
    script.Drag(1, {0, 0}, {30, 60}, 3, 2);
    script.HoldDirection(1, {100, 100}, 50, {1, 0}, 0.05f, 4);  // 3 frames at 60 fps
    script.PressKey(2, "Z");
    InputState in;
    std::vector<Vector2> dragDeltas;
    std::vector<TouchPhase> stickPhases;
    for (int64_t frame = 1; frame <= 7; ++frame) {
        std::vector<InputEvent> events;
        script.Poll(frame, kDt, events);
        in.Push(events);
        in.BeginFrame(kDt);
        if (const Touch* t = in.FindTouch(2)) dragDeltas.push_back(t->deltaPosition);
        if (const Touch* t = in.FindTouch(4)) stickPhases.push_back(t->phase);
        if (frame == 2) {
            EXPECT_TRUE(in.GetKeyDown("z"));
        }
        if (frame == 3) {
            EXPECT_TRUE(in.GetKeyUp("z"));
        }
    }
    // Three moves of (10, 20) lie between a press and a release that do not move, which makes five
    // frames.
    EXPECT_EQ(dragDeltas, (std::vector<Vector2>{{0, 0}, {10, 20}, {10, 20}, {10, 20}, {0, 0}}));
    // The hold's three frames come after the frame of the press: the push on frame 2, two still
    // frames, then the release on frame 5.
    EXPECT_EQ(stickPhases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                                    TouchPhase::Stationary, TouchPhase::Ended}));
    EXPECT_TRUE(script.doneAfter(7));
}

}  // namespace
}  // namespace eng
