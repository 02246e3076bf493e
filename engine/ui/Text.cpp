/*
 * Turns a label into a single text draw item whose font size matches its box as shown on screen.
 */
#include "engine/ui/Text.h"

#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Text::AppendDrawItems(UiDrawItem item, std::vector<UiDrawItem>& out) const {
    if (text.empty()) return;
    item.kind = UiDrawItem::Kind::Text;
    item.text = text;
    item.font = font;
    // The canvas scale and any tween on the way scale the letters with the box.
    float scale = 1.0f;
    // A box laid out 40 high and drawn 80 high gives scale 2, so size 14 becomes 28. A box without
    // height keeps scale 1, avoiding a division by zero.
    if (const RectTransform* rt = rectTransform(); rt && rt->size().y > 0) scale = item.size.y / rt->size().y;
    item.fontSize = float(fontSize) * scale;
    item.alignment = alignment;
    out.push_back(std::move(item));
}

void RegisterText(Registry& r) {
    r.Enum<TextAnchor>("TextAnchor", ENG_ENUM_NAMES(TextAnchor, ENG_TEXT_ANCHORS));
    r.Component<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment);
}

}  // namespace eng
