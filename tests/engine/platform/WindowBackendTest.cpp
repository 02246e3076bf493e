/*
 * Feeds synthetic SDL events through a real hidden window and checks the WindowEvents that come
 * out, then checks that requested screenshots hold the right frames. The fixture opens a window
 * for each test; Push puts events on SDL's queue and Pump drains them in one PollEvents call, so
 * results are compared by position in order. The screenshot test opens its own window and adds a
 * GL device to draw into it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "GlDriverLeaks.h"
#include "GlTestContext.h"
#include "engine/render/gl/GlDevice.h"

namespace eng {
namespace {

constexpr int kW = 200, kH = 100;

class WindowEvents : public testing::Test {
protected:
    // The first poll discards events caused by opening the window; left in the queue, they would
    // shift the indices and sizes the tests check.
    void SetUp() override {
        std::string error;
        window_ = gl::testing_support::OpenTestWindow(kW, kH, &error);
        ASSERT_TRUE(window_) << error;
        std::vector<WindowEvent> startup;
        window_->PollEvents(startup);  // whatever the driver reports on opening
    }
    // Drops the result of PollEvents, so a test that cares about quitting must call PollEvents
    // itself.
    std::vector<WindowEvent> Pump() {
        std::vector<WindowEvent> out;
        window_->PollEvents(out);
        return out;
    }
    // SDL_PushEvent returns 1 only when the event was queued: 0 means filtered out, a negative
    // value an error. A failed ASSERT here leaves just this helper, and the test goes on.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // SDL gives finger positions as fractions of the window with y counted down from the top, so x
    // and y here range from 0 to 1.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    std::unique_ptr<WindowBackend> window_;
};

// Four events go in and three come out, as the touch echo is dropped. SDL counts y from the top,
// so a click at y=10 in a window 100 high becomes 90, and the finger at (0.25, 0.75) becomes (50,
// 25). Buttons are renumbered from SDL's left 1 and right 3 to 0 and 2.
TEST_F(WindowEvents, MouseAndFingersArriveInBottomLeftPixels) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 10;  // near the top
    Push(down);
    SDL_Event synthetic = down;
    synthetic.button.which = SDL_TOUCH_MOUSEID;  // SDL's echo of a touch: not a second pointer
    Push(synthetic);
    SDL_Event right = down;
    right.type = SDL_MOUSEBUTTONUP;
    right.button.button = SDL_BUTTON_RIGHT;
    Push(right);
    Push(Finger(SDL_FINGERDOWN, 987654321, 0.25f, 0.75f));
    auto ev = Pump();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].type, WindowEvent::Type::MouseDown);
    EXPECT_EQ(ev[0].button, 0);
    EXPECT_EQ(ev[0].position, (Vector2{30, kH - 10}));
    EXPECT_EQ(ev[1].type, WindowEvent::Type::MouseUp);
    EXPECT_EQ(ev[1].button, 2);
    EXPECT_EQ(ev[2].type, WindowEvent::Type::FingerDown);
    EXPECT_EQ(ev[2].fingerId, 1);
    EXPECT_EQ(ev[2].position, (Vector2{0.25f * kW, 0.25f * kH}));
}

// Finger 5001 takes id 1 and 7002 takes 2. The up event still carries id 1 and frees it
// afterwards, so 8003 gets 1 while 7002 keeps 2.
TEST_F(WindowEvents, FingerIdsStaySmallAndStableAndAreReused) {
    Push(Finger(SDL_FINGERDOWN, 5001, 0.1f, 0.1f));
    Push(Finger(SDL_FINGERDOWN, 7002, 0.9f, 0.9f));
    Push(Finger(SDL_FINGERMOTION, 5001, 0.2f, 0.1f));
    Push(Finger(SDL_FINGERUP, 5001, 0.2f, 0.1f));
    Push(Finger(SDL_FINGERMOTION, 4242, 0.5f, 0.5f));  // never went down: dropped
    Push(Finger(SDL_FINGERDOWN, 8003, 0.5f, 0.5f));
    auto ev = Pump();
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[0].fingerId, 1);
    EXPECT_EQ(ev[1].fingerId, 2);
    EXPECT_EQ(ev[2].type, WindowEvent::Type::FingerMove);
    EXPECT_EQ(ev[2].fingerId, 1);
    EXPECT_EQ(ev[3].type, WindowEvent::Type::FingerUp);
    EXPECT_EQ(ev[3].fingerId, 1);
    EXPECT_EQ(ev[4].type, WindowEvent::Type::FingerDown);
    EXPECT_EQ(ev[4].fingerId, 1);  // the freed id
}

// Left shift and right ctrl come out as plain "shift" and "ctrl": the name doesn't tell which side
// was pressed.
TEST_F(WindowEvents, KeysByNameAndQuit) {
    struct Case {
        SDL_Keycode sym;
        const char* name;
    } cases[] = {{SDLK_a, "a"},        {SDLK_SPACE, "space"},   {SDLK_LEFT, "left"},     {SDLK_LSHIFT, "shift"},
                 {SDLK_RCTRL, "ctrl"}, {SDLK_ESCAPE, "escape"}, {SDLK_RETURN, "return"}, {SDLK_7, "7"}};
    for (const auto& c : cases) Push(Key(SDL_KEYDOWN, c.sym));
    Push(Key(SDL_KEYUP, SDLK_h));
    auto ev = Pump();
    ASSERT_EQ(ev.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ev[i].type, WindowEvent::Type::KeyDown);
        EXPECT_EQ(ev[i].key, cases[i].name);
    }
    EXPECT_EQ(ev.back().type, WindowEvent::Type::KeyUp);
    EXPECT_EQ(ev.back().key, "h");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    std::vector<WindowEvent> out;
    // Quit makes PollEvents return false, yet the event is still appended for the caller to see.
    EXPECT_FALSE(window_->PollEvents(out));
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().type, WindowEvent::Type::Quit);
}

TEST(WindowScreenshot, PresentWritesEachRequestedFrame) {
    std::string error;
    auto window = gl::testing_support::OpenTestWindow(kW, kH, &error);
    ASSERT_TRUE(window) << error;
    // Needs the GL context of the window opened above; being declared later, it is also destroyed
    // first.
    gl::GlDevice device;
    ASSERT_TRUE(device.Init(&error)) << error;
    auto path = (std::filesystem::temp_directory_path() / "render_window_frame.png").string();
    // Clears a leftover from an earlier run, which could otherwise pass for this run's image.
    std::filesystem::remove(path);
    auto early = (std::filesystem::temp_directory_path() / "render_window_frame0.png").string();
    // Requests are made out of frame order, so each must be matched by its number. Present(0)
    // writes one and leaves 1 pending; Present(2) brings the count to 0.
    window->RequestScreenshot(2, path);
    window->RequestScreenshot(0, early);
    const Color colours[] = {Color::red(), Color::green(), Color::blue(), Color::white()};
    for (int frame = 0; frame < 4; ++frame) {
        gl::Framebuffer::BindDefault(kW, kH);
        device.Clear(colours[frame]);
        window->Present(frame);
        EXPECT_EQ(window->pendingScreenshots(), frame >= 2 ? 0 : 1) << frame;
    }
    gl::PixelImage png;
    ASSERT_TRUE(gl::LoadImageFile(path, png, &error)) << error;
    EXPECT_EQ(png.width, kW);
    EXPECT_EQ(png.height, kH);
    const uint8_t* p = png.pixel(kW / 2, kH / 2);
    EXPECT_EQ(p[2], 255);  // frame 2 was blue
    EXPECT_EQ(p[0], 0);
    ASSERT_TRUE(gl::LoadImageFile(early, png, &error)) << error;
    EXPECT_EQ(png.pixel(0, 0)[0], 255);  // frame 0 was red
    std::filesystem::remove(path);
    std::filesystem::remove(early);
}

}  // namespace
}  // namespace eng
