/*
 * Opens a hidden SDL window with a current GL context and tears both down again. Create first
 * destroys any earlier context and undoes partial work on failure; Destroy releases whatever the
 * Impl fields say was acquired, so it can run at any stage.
 */
#include "engine/render/gl/OffscreenContext.h"

#include <SDL.h>

#include <cstdlib>

namespace eng::gl {

struct OffscreenContext::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool video = false;
};

OffscreenContext::OffscreenContext() : impl_(std::make_unique<Impl>()) {}
OffscreenContext::~OffscreenContext() { Destroy(); }

bool OffscreenContext::Create(int width, int height, std::string* error) {
    Destroy();
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    auto fail = [&](const char* what) {
        // SDL's message is read before Destroy, whose SDL calls could replace it.
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        Destroy();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video");
    impl_->video = true;
    // SDL applies these attributes when the window and context are created, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    impl_->window = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!impl_->window) return fail("SDL window");
    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (!impl_->context) return fail("OpenGL 3.3 core context");
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    // Asks that Swap does not wait for vertical sync.
    SDL_GL_SetSwapInterval(0);
    return true;
}

void OffscreenContext::Destroy() {
    // Released in reverse order of creation; the reset afterwards leaves a second call nothing to
    // release.
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    *impl_ = Impl{};
}

void OffscreenContext::Swap() {
    if (impl_->window) SDL_GL_SwapWindow(impl_->window);
}

}  // namespace eng::gl
