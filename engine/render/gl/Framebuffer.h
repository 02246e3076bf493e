#pragma once
// An offscreen colour (RGBA8 texture) + depth target. The scene renders here
// when a post pass needs to read it back as a texture.
#include "engine/render/gl/PixelImage.h"

namespace eng::gl {

class Framebuffer {
public:
    Framebuffer() = default;
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // (Re)creates the attachments when the size changes; false if incomplete.
    bool Ensure(int width, int height);
    void Bind() const;
    static void BindDefault(int width, int height);
    void BindColor(int unit) const;
    // Stretches the colour over the whole window's back buffer (smoothly, for
    // a scene drawn at a reduced scale) and leaves the window's buffer bound.
    void BlitToDefault(int width, int height) const;

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned colorTexture() const { return color_; }

private:
    void Release();
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

// Reads the bound read framebuffer's pixels into a top-row-first image. For the
// window this must happen before the buffers are swapped.
PixelImage ReadPixels(int width, int height, bool fromBackBuffer);

}  // namespace eng::gl
