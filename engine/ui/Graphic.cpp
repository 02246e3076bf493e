/*
 * Hit-tests a graphic against the RectTransform on its own object, looked up anew on each call; a
 * graphic without one contains no point.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Graphic::Contains(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

void RegisterGraphic(Registry& r) {
    r.Component<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace eng
