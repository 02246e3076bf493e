/*
 * Keeps one SDL window with its OpenGL context, turns SDL's queue into WindowEvents and reads
 * finished frames back for screenshots. All state sits in Impl: Open fills it, Close empties it,
 * and both a failed Open and the destructor go through Close. A frame runs PollEvents, then the
 * caller's drawing, then Present, which serves the screenshot requests due for that frame before
 * it swaps. Mouse and touch positions pass through FromWindowPoint or FromNormalized, so both end
 * in the same drawable pixels with y up.
 */
#include "engine/platform/WindowBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/PixelImage.h"

namespace eng {

namespace {
struct ScreenshotRequest {
    int64_t frame = 0;
    std::string path;
};
}  // namespace

struct WindowBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set only once SDL_InitSubSystem has succeeded. SDL counts these calls, so Close must quit
    // exactly as often as Open started.
    bool videoStarted = false;
    // Stays set after SDL_QUIT until the next successful Open, so later polls keep returning
    // false.
    bool quit = false;
    std::vector<ScreenshotRequest> screenshots;
    int failedScreenshots = 0;
    std::unordered_map<SDL_FingerID, int> fingers;  // SDL's ids are arbitrary 64-bit values

    // With no window both come out 0, which is what width() and height() report while closed.
    void DrawableSize(int& w, int& h) const {
        w = h = 0;
        if (window) SDL_GL_GetDrawableSize(window, &w, &h);
    }

    // Window points (top-left origin) to drawable pixels (bottom-left origin).
    Vector2 FromWindowPoint(int x, int y) const {
        // A window of 800x600 points on a 1600x1200 drawable scales by 2: point (100, 50) becomes
        // (200, (600 - 50) * 2) = (200, 1100). The max with 1 keeps a window of size zero from
        // dividing by zero.
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        DrawableSize(dw, dh);
        float sx = float(dw) / float(std::max(ww, 1)), sy = float(dh) / float(std::max(wh, 1));
        return {float(x) * sx, float(wh - y) * sy};
    }
    // SDL gives touches as 0..1 from the top-left corner, so y = 0.25 on a drawable 1200 high
    // lands at 900.
    Vector2 FromNormalized(float x, float y) const {
        int dw = 1, dh = 1;
        DrawableSize(dw, dh);
        return {x * float(dw), (1.0f - y) * float(dh)};
    }

    // Only a finger going down passes create = true; for the rest an unknown finger gives -1 and
    // PollEvents drops the event. Ids start at 1 because AppendInputEvents uses pointer 0 for the
    // mouse.
    int FingerId(SDL_FingerID id, bool create) {
        auto it = fingers.find(id);
        if (it != fingers.end()) return it->second;
        if (!create) return -1;
        // The lowest free id, so a second finger gets 2 while the first is down.
        int next = 1;
        while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& kv) { return kv.second == next; })) ++next;
        // The entry lives until the finger lifts or the window closes, and its number is then free
        // again: with 1 and 2 down, lifting 1 makes the next finger 1.
        fingers[id] = next;
        return next;
    }
};

namespace {

// Left and right modifiers share one name, so bindings need not tell them apart. Other keys take
// SDL's name in lower case without spaces: "Page Up" becomes "pageup".
std::string KeyName(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return "shift";
        case SDLK_LCTRL:
        case SDLK_RCTRL: return "ctrl";
        case SDLK_LALT:
        case SDLK_RALT: return "alt";
        default: break;
    }
    std::string name = SDL_GetKeyName(sym);
    std::string out;
    // The unsigned type matters: key names can hold UTF-8 bytes, and std::tolower is undefined for
    // negative values.
    for (unsigned char c : name)
        if (c != ' ') out.push_back(char(std::tolower(c)));
    return out;
}

// SDL counts buttons from 1 in the order left, middle, right. The default shifts extra buttons
// down by one, so SDL's 4 becomes 3 and cannot collide with the right button's 2.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_MIDDLE: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        default: return int(sdlButton) - 1;
    }
}

// Only the presence of the variables counts. A driver chosen through SDL_VIDEODRIVER makes this
// false, so Open leaves that choice alone.
bool HeadlessHost() {
    return !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

WindowBackend::WindowBackend() : impl_(std::make_unique<Impl>()) {}
WindowBackend::~WindowBackend() { Close(); }

bool WindowBackend::Open(const WindowOptions& o, std::string* error) {
    // Reopening drops the previous window and context first, or their handles would be overwritten
    // and leak.
    Close();
    Impl& d = *impl_;
    auto fail = [&](const std::string& what) {
        // The message is read before Close, whose own SDL calls could replace it.
        if (error) *error = what + ": " + SDL_GetError();
        Close();
        return false;
    };
    // With nothing to show a window on, draw offscreen rather than fail.
    if (HeadlessHost()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video");
    d.videoStarted = true;
    // SDL reads these attributes while creating the window and context, so they have to be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    d.window =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!d.window) return fail("SDL window");
    d.context = SDL_GL_CreateContext(d.window);
    if (!d.context) return fail("OpenGL 3.3 core context");
    // The swap interval below applies to the current context, so this has to come first.
    SDL_GL_MakeCurrent(d.window, d.context);
    // Unsupported under Xvfb and offscreen: the runner's own frame pacing holds then.
    if (SDL_GL_SetSwapInterval(o.vsync ? 1 : 0) != 0 && o.vsync) Log::Info("vsync is not available here");
    d.quit = false;
    return true;
}

// Undoes Open in reverse: the context needs its window, and the window needs the video subsystem.
// Each step is guarded, so it also works after a half-finished Open or when called twice.
// Screenshot requests and the failure count survive.
void WindowBackend::Close() {
    Impl& d = *impl_;
    if (d.context) SDL_GL_DeleteContext(d.context);
    if (d.window) SDL_DestroyWindow(d.window);
    if (d.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    d.context = nullptr;
    d.window = nullptr;
    d.videoStarted = false;
    // No release will arrive for fingers that were down on the old window.
    d.fingers.clear();
}

bool WindowBackend::isOpen() const { return impl_->window != nullptr; }

int WindowBackend::width() const {
    int w = 0, h = 0;
    impl_->DrawableSize(w, h);
    return w;
}

int WindowBackend::height() const {
    int w = 0, h = 0;
    impl_->DrawableSize(w, h);
    return h;
}

bool WindowBackend::PollEvents(std::vector<WindowEvent>& out) {
    Impl& d = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        WindowEvent w;
        // Inside this switch `break` leads to the push_back below, while `continue` goes on to the
        // next SDL event and reports nothing.
        switch (e.type) {
            case SDL_QUIT:
                d.quit = true;
                w.type = WindowEvent::Type::Quit;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) continue;  // already reported as a finger
                w.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Type::MouseDown : WindowEvent::Type::MouseUp;
                w.button = MouseButton(e.button.button);
                w.position = d.FromWindowPoint(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                w.type = WindowEvent::Type::MouseMove;
                w.position = d.FromWindowPoint(e.motion.x, e.motion.y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                bool down = e.type == SDL_FINGERDOWN;
                int id = d.FingerId(e.tfinger.fingerId, down);
                if (id < 0) continue;  // motion or release of a finger we never saw go down
                w.type = down                     ? WindowEvent::Type::FingerDown
                         : e.type == SDL_FINGERUP ? WindowEvent::Type::FingerUp
                                                  : WindowEvent::Type::FingerMove;
                w.fingerId = id;
                w.position = d.FromNormalized(e.tfinger.x, e.tfinger.y);
                // Erased only after the id was copied into the event, so the release carries the
                // same id as the press.
                if (e.type == SDL_FINGERUP) d.fingers.erase(e.tfinger.fingerId);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                w.type = e.type == SDL_KEYDOWN ? WindowEvent::Type::KeyDown : WindowEvent::Type::KeyUp;
                w.key = KeyName(e.key.keysym.sym);
                w.repeat = e.key.repeat != 0;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        w.type = WindowEvent::Type::Resize;
                        // The size is asked for again because SDL's event carries window points,
                        // not pixels.
                        d.DrawableSize(w.width, w.height);
                        break;
                    // A minimised window is a phone app sent to the background.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    // One minimise can bring both SDL events, so listeners should expect FocusLost
                    // twice in a row.
                    case SDL_WINDOWEVENT_MINIMIZED: w.type = WindowEvent::Type::FocusLost; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: w.type = WindowEvent::Type::FocusGained; break;
                    default: continue;
                }
                break;
            default: continue;
        }
        out.push_back(std::move(w));
    }
    // The queue is drained first, so events queued behind a quit are still delivered.
    return !d.quit;
}

void WindowBackend::ToggleFullscreen() {
    SDL_Window* w = impl_->window;
    if (!w) return;
    // The desktop flag contains SDL's plain fullscreen bit, so either kind of fullscreen counts as
    // full here.
    const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("fullscreen switch failed: ") + SDL_GetError());
}

bool WindowBackend::SaveScreenshot(const std::string& path, std::string* error) {
    if (!impl_->window) {
        if (error) *error = "no window";
        return false;
    }
    // Reading follows the bound read framebuffer, so an offscreen target left bound would be
    // captured instead of the window. The binding stays at 0 afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl::PixelImage img = gl::ReadPixels(width(), height(), true);
    return gl::WritePng(path, img, error);
}

void WindowBackend::RequestScreenshot(int64_t frame, std::string path) {
    // Frames below 0 are refused because Present's default of -1 stands for an unnumbered frame
    // and must match no request.
    if (frame >= 0 && !path.empty()) impl_->screenshots.push_back({frame, std::move(path)});
}

// A request whose frame number is never presented stays in this count.
int WindowBackend::pendingScreenshots() const { return int(impl_->screenshots.size()); }

int WindowBackend::failedScreenshots() const { return impl_->failedScreenshots; }

void WindowBackend::Present(int64_t frame) {
    Impl& d = *impl_;
    if (!d.window) return;
    // A due request is removed whether or not its file was written: a failure is logged and
    // counted, not tried again. This has to precede the swap, after which the back buffer's
    // contents are undefined.
    std::erase_if(d.screenshots, [&](const ScreenshotRequest& r) {
        if (r.frame != frame) return false;
        std::string error;
        if (SaveScreenshot(r.path, &error))
            Log::Info("Screenshot of frame " + std::to_string(frame) + " saved to " + r.path);
        else {
            Log::Error("Screenshot " + r.path + " failed: " + error);
            ++d.failedScreenshots;
        }
        return true;
    });
    SDL_GL_SwapWindow(d.window);
}

std::string WindowBackend::DescribeContext() const {
    if (!impl_->context) return "no context";
    auto str = [](GLenum name) {
        // glGetString returns null on error, which std::string must not be given.
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "?");
    };
    return str(GL_VENDOR) + " / " + str(GL_RENDERER) + " / " + str(GL_VERSION);
}

}  // namespace eng
