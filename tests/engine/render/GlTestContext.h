#pragma once
// A hidden window with a GL context for tests that draw. SDL's offscreen
// driver needs no display; a DISPLAY or SDL_VIDEODRIVER already set wins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/WindowBackend.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GlDevice.h"

namespace eng::gl::testing_support {

inline std::unique_ptr<WindowBackend> OpenTestWindow(int w, int h, std::string* error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto win = std::make_unique<WindowBackend>();
    WindowOptions o;
    o.width = w;
    o.height = h;
    o.hidden = true;
    if (!win->Open(o, error)) return nullptr;
    return win;
}

// The pixel at (x, y) counted from the bottom-left, as GL addresses it.
inline const uint8_t* PixelFromBottom(const PixelImage& img, int x, int y) { return img.pixel(x, img.height - 1 - y); }

}  // namespace eng::gl::testing_support
