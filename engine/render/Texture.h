#pragma once
// A texture asset: an image in content/textures/<name>.png, known by name and
// pixel size. Pixels are loaded by the renderer only, so headless runs never
// decode images.
#include <string>

#include "engine/core/Asset.h"

namespace eng {

class Texture : public Asset {
public:
    int width = 0;
    int height = 0;
    std::string file;
    // No image file was found: the renderer shows a checker so it is noticed.
    bool missing = false;
};

}  // namespace eng
