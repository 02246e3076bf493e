#pragma once
// RGBA8 pixels in memory, top row first (the order image files use). GPU
// upload and readback flip rows at the boundary, so callers never think about
// OpenGL's bottom-up convention.
#include <cstdint>
#include <string>
#include <vector>

namespace eng::gl {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Decodes a PNG (or any format stb_image reads) into RGBA8.
bool LoadImageFile(const std::string& path, PixelImage& out, std::string* error = nullptr);
bool WritePng(const std::string& path, const PixelImage& image, std::string* error = nullptr);

// Magenta/black checks: what a missing texture looks like, so it is obvious on
// screen instead of silently white.
PixelImage MakeCheckerImage(int size, int cells);
PixelImage MakeSolidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

void FlipRows(PixelImage& image);

// Pixels whose colour differs from `background` by more than `tolerance` in any channel.
size_t CountPixelsDifferentFrom(const PixelImage& image, const uint8_t background[4], int tolerance);

}  // namespace eng::gl
