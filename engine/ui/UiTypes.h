#pragma once
// Small enumerations shared by the UI components (names as content spells them).
#include "engine/core/EnumList.h"

namespace eng {

#define ENG_RENDER_MODES(X) X(ScreenSpaceOverlay) X(ScreenSpaceCamera) X(WorldSpace)
#define ENG_CANVAS_SCALE_MODES(X) X(ConstantPixelSize) X(ScaleWithScreenSize)
#define ENG_IMAGE_TYPES(X) X(Simple) X(Sliced) X(Tiled) X(Filled)
#define ENG_FILL_METHODS(X) X(Horizontal) X(Vertical) X(Radial90) X(Radial180) X(Radial360)
// clang-format off
#define ENG_TEXT_ANCHORS(X)                             \
    X(UpperLeft) X(UpperCenter) X(UpperRight)           \
    X(MiddleLeft) X(MiddleCenter) X(MiddleRight)        \
    X(LowerLeft) X(LowerCenter) X(LowerRight)
// clang-format on
enum class RenderMode { ENG_RENDER_MODES(ENG_ENUM_VALUE) };
enum class CanvasScaleMode { ENG_CANVAS_SCALE_MODES(ENG_ENUM_VALUE) };
enum class ImageType { ENG_IMAGE_TYPES(ENG_ENUM_VALUE) };
enum class FillMethod { ENG_FILL_METHODS(ENG_ENUM_VALUE) };
enum class TextAnchor { ENG_TEXT_ANCHORS(ENG_ENUM_VALUE) };

// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace eng
