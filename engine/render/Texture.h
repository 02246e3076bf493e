#pragma once
// A texture asset: an image in content/textures/<name>.png, known by name and
// pixel size. Pixels are loaded by the renderer only, so headless runs never
// decode images.
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/render/gl/PixelImage.h"

namespace eng {

class Texture : public Asset {
public:
    int width = 0;
    int height = 0;
    std::string file;
    // No image file was found: the renderer shows a checker so it is noticed.
    bool missing = false;
    // Pixels that came inside another asset (a model's embedded images); such
    // a texture has no file.
    std::shared_ptr<const gl::PixelImage> image;
};

}  // namespace eng
