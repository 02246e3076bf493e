#pragma once
// A sprite: an image in content/sprites/<name>.png, known to the UI by name
// and pixel size (the renderer loads the pixels itself). An optional
// content/sprites/<name>.json gives its nine-slice border:
//   {"border": [left, bottom, right, top]}   (pixels)
#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace eng {

class Sprite : public Asset {
public:
    Vector2 size;    // pixels
    Vector4 border;  // sliced margins in pixels: left, bottom, right, top
    std::string file;
};

}  // namespace eng
