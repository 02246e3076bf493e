#pragma once
// A 2D texture on the GPU (RGBA8, or single-channel for font atlases).
#include <string>

#include "engine/render/gl/PixelImage.h"

namespace eng::gl {

class GlTexture {
public:
    GlTexture() = default;
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    GlTexture(GlTexture&& o) noexcept;
    GlTexture& operator=(GlTexture&& o) noexcept;

    // PixelImage rows are top-first; they are uploaded so that v = 0 is the bottom.
    void Upload(const PixelImage& image, bool repeat = true, bool smooth = true);
    // Single-channel pixels, rows uploaded as given (font atlases index rows top-down).
    void UploadAlpha(int width, int height, const unsigned char* pixels);
    // A missing or unreadable file gives the checker image (and false).
    bool LoadFile(const std::string& path, std::string* error = nullptr);

    void Bind(int unit) const;
    unsigned id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool valid() const { return id_ != 0; }
    // Some texel is not fully opaque: surfaces showing it must blend.
    bool translucent() const { return translucent_; }

private:
    void Release();
    unsigned id_ = 0;
    bool translucent_ = false;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace eng::gl
