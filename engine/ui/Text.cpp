#include "engine/ui/Text.h"

#include "engine/core/Registry.h"

namespace eng {

void Text::AppendDrawItems(UiDrawItem item, std::vector<UiDrawItem>& out) const {
    if (text.empty()) return;
    item.kind = UiDrawItem::Kind::Text;
    item.text = text;
    item.font = font;
    item.fontSize = fontSize;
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
