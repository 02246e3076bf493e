/*
 * Remaps an element's anchors from the whole screen into the safe area, on enable and again in
 * each late update.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void SafeArea::Fit() {
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    const UiSystem* ui = world().FindSystem<UiSystem>();
    if (!rt || !ui) return;
    const Vector2 screen = ui->screenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Must run before the first write below: captured later, the remapped anchors would pass for
    // the layout and shrink again on every fit.
    if (!captured_) {
        authoredMin_ = rt->anchorMin();
        authoredMax_ = rt->anchorMax();
        captured_ = true;
    }
    const Rect safe = ui->safeArea();
    const Vector2 lo{safe.x / screen.x, safe.y / screen.y};
    const Vector2 span{safe.width / screen.x, safe.height / screen.y};
    // On a 1000 px wide screen with a safe x of 50 and width of 900, anchors 0 and 1 become 0.05
    // and 0.95.
    const Vector2 min{lo.x + authoredMin_.x * span.x, lo.y + authoredMin_.y * span.y};
    const Vector2 max{lo.x + authoredMax_.x * span.x, lo.y + authoredMax_.y * span.y};
    // Anchor changes keep the anchored position and size, as laid out.
    if (rt->anchorMin() != min) rt->SetAnchorMin(min);
    if (rt->anchorMax() != max) rt->SetAnchorMax(max);
}

void RegisterSafeArea(Registry& r) { r.Component<SafeArea>("SafeArea"); }

}  // namespace eng
