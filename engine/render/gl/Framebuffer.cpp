/*
 * Owns one offscreen render target and moves pixels between it, the window and main memory. Ensure
 * builds the colour texture and depth buffer for a given size, and Bind, BindColor and
 * BlitToDefault then use the same three GL ids, so Ensure must have returned true first. Release
 * brings the object back to its empty state, both at destruction and whenever Ensure rebuilds.
 * ReadPixels stands apart and reads whichever read framebuffer is bound.
 */
#include "engine/render/gl/Framebuffer.h"

#include <epoxy/gl.h>

namespace eng::gl {

Framebuffer::~Framebuffer() { Release(); }

// Zeroing the ids and the size makes a second call harmless and forces the next Ensure to build
// again. It also copes with a half-built target, since each id is tested on its own.
void Framebuffer::Release() {
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (color_) glDeleteTextures(1, &color_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

// A size of zero or less still frees the old target before returning false. A rebuild ends with
// the window's framebuffer bound, while the early return leaves the binding alone, so callers need
// Bind either way.
bool Framebuffer::Ensure(int width, int height) {
    if (fbo_ && width == width_ && height == height_) return true;
    Release();
    if (width <= 0 || height <= 0) return false;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Release();
        return false;
    }
    // The size is stored only after the completeness check, so a failed build never matches the
    // early return above.
    width_ = width;
    height_ = height;
    return true;
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

void Framebuffer::BindDefault(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

void Framebuffer::BlitToDefault(int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    BindDefault(width, height);
}

void Framebuffer::BindColor(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, color_);
}

PixelImage ReadPixels(int width, int height, bool fromBackBuffer) {
    PixelImage img;
    if (width <= 0 || height <= 0) return img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<size_t>(width) * height * 4);
    if (fromBackBuffer) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // glReadPixels delivers the bottom row first.
    FlipRows(img);
    return img;
}

}  // namespace eng::gl
