/*
 * Fits an element into its parent's rectangle by one uniform scale, recomputed on enable and in
 * each late update.
 */
#include "engine/ui/ShrinkToFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ShrinkToFit::Fit() {
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    const Transform* parent = transform()->parent();
    const RectTransform* room = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!rt || !room) return;
    const Vector2 own = rt->size(), space = room->size() - Vector2{2 * margin, 2 * margin};
    if (own.x <= 0 || own.y <= 0) return;
    // The tighter axis decides: 400x100 in a space of 200x100 gives min(0.5, 1) = 0.5. Margins
    // wider than the parent make the space negative, which clamps to 0.
    const float k = std::clamp(std::min(space.x / own.x, space.y / own.y), 0.0f, 1.0f);
    const Vector3 scale{k, k, 1};
    if (transform()->localScale() != scale) transform()->SetLocalScale(scale);
}

void RegisterShrinkToFit(Registry& r) { r.Component<ShrinkToFit>("ShrinkToFit").Field("margin", &ShrinkToFit::margin); }

}  // namespace eng
