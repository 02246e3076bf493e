/*
 * Checks the parsing of window size text and the translation of window events into input events.
 * Both are plain function calls on values built in the tests, so no window is opened.
 */
#include <gtest/gtest.h>

#include "engine/platform/WindowInput.h"
#include "engine/platform/WindowOptions.h"

namespace eng {
namespace {

// A refused text must leave the options untouched. Width and height start at 1, so "800x" storing
// 800 before noticing the missing height would show up as a changed width.
TEST(WindowOptions, SizePresetsAndExplicitSizes) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    } cases[] = {
        {"default", true, 1280, 720}, {"landscape", true, 1280, 720}, {"portrait", true, 720, 1280},
        {"800x600", true, 800, 600},  {"0x600", false, 1, 1},         {"800x", false, 1, 1},
        {"x600", false, 1, 1},        {"big", false, 1, 1},           {"800x600x2", false, 1, 1},
    };
    for (const auto& c : cases) {
        WindowOptions o;
        o.width = o.height = 1;
        EXPECT_EQ(ParseWindowSize(c.text, o), c.ok) << c.text;
        EXPECT_EQ(o.width, c.w) << c.text;
        EXPECT_EQ(o.height, c.h) << c.text;
    }
}

// Eight events go in and four come out: the right click, the repeated key, the resize and the quit
// yield nothing. The mouse becomes pointer 0 and a finger keeps its own id, here 2.
TEST(WindowInput, MouseFingersAndKeysBecomeInputEvents) {
    using W = WindowEvent::Type;
    using I = InputEvent::Type;
    auto ev = [](W type) {
        WindowEvent e;
        e.type = type;
        return e;
    };
    std::vector<WindowEvent> in;
    // The button is left unset, so this relies on the default being the left one.
    WindowEvent down = ev(W::MouseDown);
    down.position = {10, 20};
    in.push_back(down);
    WindowEvent rightClick = ev(W::MouseDown);
    rightClick.button = 2;  // not a pointer
    in.push_back(rightClick);
    WindowEvent finger = ev(W::FingerMove);
    finger.fingerId = 2;
    finger.position = {5, 6};
    in.push_back(finger);
    WindowEvent key = ev(W::KeyDown);
    key.key = "space";
    in.push_back(key);
    // push_back stored a copy, so the first key event keeps its repeat flag unset.
    key.repeat = true;  // held: the input state already knows it is down
    in.push_back(key);
    WindowEvent up = ev(W::KeyUp);
    up.key = "space";
    in.push_back(up);
    in.push_back(ev(W::Resize));
    in.push_back(ev(W::Quit));

    std::vector<InputEvent> out;
    AppendInputEvents(in, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].type, I::PointerDown);
    EXPECT_EQ(out[0].pointerId, 0);
    EXPECT_EQ(out[0].position, (Vector2{10, 20}));
    EXPECT_EQ(out[1].type, I::PointerMove);
    EXPECT_EQ(out[1].pointerId, 2);
    EXPECT_EQ(out[2].type, I::KeyDown);
    EXPECT_EQ(out[2].key, "space");
    EXPECT_EQ(out[3].type, I::KeyUp);
}

}  // namespace
}  // namespace eng
