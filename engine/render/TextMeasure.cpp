#include "engine/render/TextMeasure.h"

#include <memory>

#include "engine/render/gl/FontAtlas.h"

namespace eng {

UiTextMeasurer MakeFontMeasurer(const std::string& contentRoot, std::string* error) {
    auto font = std::make_shared<gl::FontAtlas>();
    // The overlay bakes at this size too, so advances round the same way.
    constexpr float kBakeSize = 48.0f;
    if (!font->Load(gl::FontAtlas::DefaultFontPath(contentRoot), kBakeSize, error)) return nullptr;
    return [font](const std::string& text, float size, float maxWidth) {
        const gl::TextExtent e = font->Measure(text, size, maxWidth);
        return UiTextExtent{e.width, e.height, e.widestWord};
    };
}

}  // namespace eng
