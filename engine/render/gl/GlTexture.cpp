/*
 * Owns one GL texture name and fills it from pixels in memory or from an image file. Both upload
 * paths create the name on first use and refill it afterwards, recording the size and whether the
 * content needs blending. Uploads, binds and deletes need a current GL context.
 */
#include "engine/render/gl/GlTexture.h"

#include <epoxy/gl.h>

#include <utility>

namespace eng::gl {

GlTexture::~GlTexture() { Release(); }

// The source gives up its name and is left with 0, so its destructor deletes nothing.
GlTexture::GlTexture(GlTexture&& o) noexcept
    : id_(std::exchange(o.id_, 0)), translucent_(o.translucent_), width_(o.width_), height_(o.height_) {}

GlTexture& GlTexture::operator=(GlTexture&& o) noexcept {
    if (this != &o) {
        Release();
        id_ = std::exchange(o.id_, 0);
        translucent_ = o.translucent_;
        width_ = o.width_;
        height_ = o.height_;
    }
    return *this;
}

void GlTexture::Release() {
    if (id_) glDeleteTextures(1, &id_);
    id_ = 0;
}

void GlTexture::Upload(const PixelImage& image, bool repeat, bool smooth) {
    if (!id_) glGenTextures(1, &id_);
    // Flips a copy, because GL takes the first row as v = 0 while the image stores its top row
    // first.
    PixelImage flipped = image;
    FlipRows(flipped);
    width_ = image.width;
    height_ = image.height;
    translucent_ = false;
    // Alpha is the last byte of each four, so the scan visits bytes 3, 7, 11 and stops at the
    // first value below 255.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) {
            translucent_ = true;
            break;
        }
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // One mip level a pixel, not a blend of two: half the texel reads of a
    // software rasteriser's costliest texture lookups, and with fog over the
    // distance the step between levels does not show.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

void GlTexture::UploadAlpha(int width, int height, const unsigned char* pixels) {
    if (!id_) glGenTextures(1, &id_);
    width_ = width;
    height_ = height;
    translucent_ = true;
    glBindTexture(GL_TEXTURE_2D, id_);
    // GL's default alignment of 4 would read a 5-pixel row as 8 bytes and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // No mip levels are made here, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

bool GlTexture::LoadFile(const std::string& path, std::string* error) {
    PixelImage img;
    if (!LoadImageFile(path, img, error)) {
        Upload(MakeCheckerImage(64, 8), true, false);
        return false;
    }
    Upload(img);
    return true;
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace eng::gl
