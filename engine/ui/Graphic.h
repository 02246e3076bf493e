#pragma once
// The base of everything the UI draws (images, texts). A graphic is what a
// pointer hits: raycastTarget decides whether it takes hits.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // Appends this graphic's draw item(s) with the geometry already filled in.
    virtual void AppendDrawItems(UiDrawItem geometry, std::vector<UiDrawItem>& out) const = 0;
    // Hit test against the graphic's rectangle.
    bool Contains(Vector2 screenPoint) const;
};

}  // namespace eng
