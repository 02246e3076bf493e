/*
 * Loads, saves, generates and compares RGBA8 images, leaving decoding and PNG encoding to
 * stb_image and stb_image_write. Loading and saving report failure through their return value and
 * fill the error text only when the caller passes a string. The generators return a fully sized
 * image by value, and the row flip works in place. Pixels are tightly packed, four bytes each with
 * no row padding, and every size and stride here relies on that.
 */
#include "engine/render/gl/PixelImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace eng::gl {

bool LoadImageFile(const std::string& path, PixelImage& out, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image expand any source to RGBA, so the buffer holds w * h * 4 bytes
    // even when `channels` reports 3.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error)
            *error = "cannot read image '" + path + "': " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool WritePng(const std::string& path, const PixelImage& image, std::string* error) {
    if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        if (error) *error = "cannot write '" + path + "': empty image";
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) *error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

PixelImage MakeCheckerImage(int size, int cells) {
    PixelImage img;
    img.width = img.height = std::max(size, 1);
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    // Integer division can leave a remainder: size 10 with 3 cells gives 3-pixel cells and a
    // fourth, one-pixel strip. The outer max keeps the cell at 1 or more, so the divisions below
    // never divide by zero.
    int cell = std::max(1, img.width / std::max(cells, 1));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            bool on = ((x / cell) + (y / cell)) % 2 == 0;
            uint8_t* p = img.pixel(x, y);
            p[0] = on ? 255 : 0;
            p[1] = 0;
            p[2] = on ? 255 : 0;
            p[3] = 255;
        }
    return img;
}

PixelImage MakeSolidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    PixelImage img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r;
        img.rgba[i + 1] = g;
        img.rgba[i + 2] = b;
        img.rgba[i + 3] = a;
    }
    return img;
}

void FlipRows(PixelImage& image) {
    const size_t stride = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> row(stride);
    // With 5 rows this swaps 0 with 4 and 1 with 3, and row 2 stays put.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = &image.rgba[top * stride];
        uint8_t* b = &image.rgba[bottom * stride];
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

size_t CountPixelsDifferentFrom(const PixelImage& image, const uint8_t background[4], int tolerance) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        for (int c = 0; c < 4; ++c)
            if (std::abs(int(image.rgba[i + c]) - int(background[c])) > tolerance) {
                ++n;
                break;
            }
    return n;
}

}  // namespace eng::gl
