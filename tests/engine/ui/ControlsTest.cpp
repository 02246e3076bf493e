/*
 * Plays scripted touches on an on-screen joystick, a look pad and a slider, and checks the state
 * they expose to game code. The fixture puts the stick on the left half of the canvas and the pad
 * on the right, so fingers on each can be tested together. Events are queued under absolute frame
 * numbers counted from nextFrame(), and Frames(n) then runs the frames that deliver them. An event
 * must therefore be queued before its frame runs, and assertions between Frames calls see the
 * state of the last frame played.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/FixedTouchField.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Slider.h"

namespace eng::testing_ui {
namespace {

class ControlsTest : public UiFixture {
protected:
    // Left half: the stick's touch area, with a 100 px background (radius 50)
    // and its handle. Right half: the look pad.
    ControlsTest() {
        Image* area = Box("Joystick", canvas, {0, 0}, {400, 600});
        // The area is invisible but must still catch touches: the tests press it directly, with
        // the background hidden at that point.
        area->color.a = 0;
        RectTransform* bg = Rect("Background", area->gameObject(), {0, 0}, {100, 100});
        // With a centred pivot, position() is the middle of the background, which the tests
        // compare with the press point.
        bg->SetPivot({0.5f, 0.5f});
        bg->gameObject()->AddComponent<Image>();
        RectTransform* handle = Rect("Handle", bg->gameObject(), {0, 0}, {40, 40});
        // Anchors and pivot at the centre make anchoredPosition the handle's offset from the
        // background's middle: {0, 0} is at rest and {0, 50} is a full push up.
        handle->SetAnchorMin({0.5f, 0.5f});
        handle->SetAnchorMax({0.5f, 0.5f});
        handle->SetPivot({0.5f, 0.5f});
        handle->SetAnchoredPosition({0, 0});
        stick = area->gameObject()->AddComponent<FloatingJoystick>();
        stick->background = Ref<RectTransform>(bg);
        stick->handle = Ref<RectTransform>(handle);
        background = bg->gameObject();
        pad = Box("LookPad", canvas, {400, 0}, {400, 600})->gameObject()->AddComponent<FixedTouchField>();
        Frames(1);  // first frame: the stick hides its background
    }

    // Only queues the event; nothing reaches the controls until Frames has run the given frame.
    void Touch(int64_t frame, InputEvent::Type type, int id, Vector2 p) {
        script.At(frame, InputEvent{type, id, p, {}});
    }

    FloatingJoystick* stick = nullptr;
    GameObject* background = nullptr;
    FixedTouchField* pad = nullptr;
};

using T = InputEvent::Type;

TEST_F(ControlsTest, StickFollowsItsFingerAndLetsGoOnRelease) {
    EXPECT_FALSE(background->activeSelf());
    int64_t f = nextFrame();
    Touch(f, T::PointerDown, 1, {200, 300});
    Touch(f + 1, T::PointerMove, 1, {230, 300});
    Touch(f + 2, T::PointerMove, 1, {200, 500});
    Touch(f + 3, T::PointerUp, 1, {200, 500});

    Frames(1);
    EXPECT_TRUE(background->activeSelf());
    // The background jumps to the finger, so the press point becomes the stick's zero and a press
    // alone gives no direction.
    EXPECT_NEAR(background->transform()->position().x, 200, 1e-3f);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    Frames(1);
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-4f);  // 30 px of a 50 px radius
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-4f);  // 200 px up, clamped to a full push
    EXPECT_NEAR(stick->handle->anchoredPosition().y, 50.0f, 1e-3f);
    Frames(1);
    EXPECT_EQ(stick->input, Vector2(0, 0));
    EXPECT_FALSE(background->activeSelf());
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2(0, 0));
}

TEST_F(ControlsTest, DisablingAHeldStickReleasesItAndADisabledStickTakesNoTouches) {
    // The first Frames(2) plays f and f+1, the move at f+3 falls while the stick is disabled, and
    // the one at f+5 after it is enabled again.
    int64_t f = nextFrame();
    Touch(f, T::PointerDown, 1, {200, 300});
    Touch(f + 1, T::PointerMove, 1, {200, 340});
    Touch(f + 3, T::PointerMove, 1, {200, 260});
    Touch(f + 5, T::PointerMove, 1, {240, 300});
    Frames(2);
    EXPECT_NEAR(stick->Vertical(), 0.8f, 1e-4f);

    stick->SetEnabled(false);
    // No frame runs between the call and these checks, so SetEnabled(false) itself has to reset
    // the input and hide the background.
    EXPECT_EQ(stick->input, Vector2(0, 0));
    EXPECT_FALSE(background->activeSelf());
    EXPECT_FALSE(stick->held());
    Frames(2);  // the same finger keeps dragging
    EXPECT_EQ(stick->input, Vector2(0, 0));

    // Enabled again while that finger is still down: it stays released until a new touch.
    stick->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(stick->input, Vector2(0, 0));

    // Queuing does not advance nextFrame(), so these three events land on consecutive frames. The
    // new finger moves 40 px left of its own press point: -40 / 50 = -0.8.
    Touch(nextFrame(), T::PointerUp, 1, {240, 300});
    Touch(nextFrame() + 1, T::PointerDown, 2, {100, 100});
    Touch(nextFrame() + 2, T::PointerMove, 2, {60, 100});
    Frames(3);
    EXPECT_NEAR(stick->Horizontal(), -0.8f, 1e-4f);

    // Code may zero the input of a held stick (the next move sets it again).
    stick->input = {};
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
}

TEST_F(ControlsTest, DeadZoneAndSnapping) {
    // Pushes are measured against the 50 px radius: {5, 5} gives 0.1 per axis, about 0.14 in
    // length and below 0.2, while {30, 30} gives 0.6 per axis and snaps to {1, 1}.
    stick->deadZone = 0.2f;
    stick->snapX = stick->snapY = true;
    struct Case {
        Vector2 push;
        Vector2 direction;
    };
    const Case cases[] = {
        {{5, 5}, {0, 0}},      // inside the dead zone
        {{40, 5}, {1, 0}},     // nearly horizontal
        {{30, 30}, {1, 1}},    // diagonal
        {{-5, -40}, {0, -1}},  // nearly vertical
    };
    for (const Case& c : cases) {
        int64_t f = nextFrame();
        Touch(f, T::PointerDown, 1, {200, 300});
        Touch(f + 1, T::PointerMove, 1, Vector2{200, 300} + c.push);
        Frames(2);
        EXPECT_EQ(stick->Direction(), c.direction) << c.push.x << "," << c.push.y;
        // Lifting the finger ends the press, so the next case starts from a fresh touch at the
        // same point.
        Touch(nextFrame(), T::PointerUp, 1, Vector2{200, 300} + c.push);
        Frames(2);
    }
}

TEST_F(ControlsTest, LookPadReportsItsOwnFingersMovementPerFrame) {
    int64_t f = nextFrame();
    Touch(f, T::PointerDown, 1, {100, 100});  // the stick's finger
    Touch(f, T::PointerDown, 4, {600, 300});  // the pad's finger
    // TouchDist is the movement since the previous frame, not since the press: {600, 300} to {610,
    // 295} gives {10, -5}, and the later move to {640, 300} gives {30, 5} rather than {40, 0}.
    Touch(f + 1, T::PointerMove, 4, {610, 295});
    Touch(f + 1, T::PointerMove, 1, {150, 100});
    Touch(f + 3, T::PointerMove, 4, {640, 300});
    Touch(f + 4, T::PointerUp, 4, {640, 300});
    std::vector<Vector2> dist;
    std::vector<bool> pressed;
    // Sampled after each single frame, because a frame without movement sets the distance back to
    // zero, as f+2 shows.
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        dist.push_back(pad->TouchDist);
        pressed.push_back(pad->Pressed);
    }
    EXPECT_EQ(dist, (std::vector<Vector2>{{0, 0}, {10, -5}, {0, 0}, {30, 5}, {0, 0}, {0, 0}}));
    EXPECT_EQ(pressed, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);  // the other finger worked the stick meanwhile

    // Writing Pressed false lets go.
    Touch(nextFrame(), T::PointerDown, 5, {600, 300});
    // This move is due on the frame after Pressed is cleared; without the release it would report
    // {20, 0}.
    Touch(nextFrame() + 1, T::PointerMove, 5, {620, 300});
    Frames(1);
    pad->Pressed = false;
    Frames(1);
    EXPECT_EQ(pad->TouchDist, Vector2(0, 0));
}

TEST_F(ControlsTest, LookPadMeasuresInCanvasUnitsSoEveryScreenTurnsAlike) {
    // The same swipe across a screen twice as big turns the view as far.
    Canvas* c = canvas->GetComponent<Canvas>();
    c->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    c->referenceResolution = {800, 600};
    // 1600 / 800 gives a scale of 2, so the swipe of {40, -20} pixels becomes {20, -10} canvas
    // units. The press at {1200, 600} is {600, 300} on the canvas, inside the pad.
    world.System<UiSystem>().SetScreenSize({1600, 1200});
    int64_t f = nextFrame();
    Touch(f, T::PointerDown, 4, {1200, 600});
    Touch(f + 1, T::PointerMove, 4, {1240, 580});
    Frames(2);
    EXPECT_EQ(pad->TouchDist, Vector2(20, -10));
}

TEST_F(ControlsTest, SliderFollowsPressAndDragWithinItsRange) {
    Image* track = Box("Sensitivity", canvas, {100, 500}, {200, 40});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = Rect("Fill", track->gameObject(), {0, 0}, {0, 0});
    fill->SetAnchorMax({1, 1});
    slider->fillRect = Ref<RectTransform>(fill);
    slider->minValue = 0.1f;
    slider->maxValue = 2.1f;
    std::vector<float> seen;
    // Added before SetValue(5), so seen[0] is the clamped 2.1 and the drag's three values follow
    // it.
    slider->AddListener([&](float v) { seen.push_back(v); });
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 2.1f);

    // The track spans x 100 to 300, so x = 150 is 25%: 0.1 + 0.25 * 2.0 = 0.6. The fourth frame is
    // the release, which adds no further notification.
    script.Drag(nextFrame(), {150, 520}, {250, 520}, 2, 1);  // 25% then 50% then 75%
    Frames(4);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[1], 0.6f, 1e-4f);
    EXPECT_NEAR(seen[3], 1.6f, 1e-4f);
    // The fill shows the value's share of the range through its right anchor, not through its
    // size.
    EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-4f);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), track->gameObject());

    slider->wholeNumbers = true;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    // Still four: neither changing the range and rounding fields nor SetValueWithoutNotify called
    // the listener.
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace eng::testing_ui
