#pragma once
// A text label. Layout and glyphs are the renderer's; the UI keeps the string,
// size, alignment and colour.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class Text final : public Graphic {
public:
    Text() { color = Color{0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    std::string font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    void AppendDrawItems(UiDrawItem geometry, std::vector<UiDrawItem>& out) const override;
};

}  // namespace eng
