#pragma once
// What the 2D overlay renderer draws for the UI: one item per visible image or
// text, in draw order (first item at the back). Positions are screen pixels,
// origin bottom-left, y up.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/UiTypes.h"

namespace eng {

class World;

struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;

    Vector2 centre;      // of the rectangle
    Vector2 size;        // width and height after scaling
    float rotation = 0;  // degrees, counter-clockwise, about the centre
    Vector2 corners[4];  // lower-left, upper-left, upper-right, lower-right
    Color color;         // canvas-group alpha already applied

    // Images. An empty sprite name is a plain rectangle of `color`.
    std::string sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    Vector4 border;  // sliced margins in pixels (left, bottom, right, top)
    bool preserveAspect = false;
    bool cropToFill = false;  // with preserveAspect: cover the rectangle, cropping the overflow

    // Texts.
    std::string text;
    std::string font;
    float fontSize = 14;  // screen pixels: the text's size times its scale on screen
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// Walks the live screen-space canvases in order and lists what to draw.
// Fully transparent items are left out.
std::vector<UiDrawItem> BuildUiDrawList(World& world);

}  // namespace eng
