/*
 * Flattens the root canvases into one list of draw items, back to front. For each graphic,
 * Geometry fills in the placement, the group's alpha is folded into the colour, and the graphic
 * then appends its own items.
 */
#include "engine/ui/UiDrawList.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTraversal.h"

namespace eng {
namespace {

bool Geometry(const Graphic& g, UiDrawItem& item) {
    RectTransform* rt = g.rectTransform();
    if (!rt) return false;
    Vector3 c[4];
    rt->GetWorldCorners(c);
    for (int i = 0; i < 4; ++i) item.corners[i] = {c[i].x, c[i].y};
    Vector3 centre = rt->worldCentre();
    item.centre = {centre.x, centre.y};
    // Measured along the bottom and left edges, so a rotated element keeps its true width and
    // height.
    item.size = {Vector2::Distance(item.corners[0], item.corners[3]),
                 Vector2::Distance(item.corners[0], item.corners[1])};
    // The bottom edge gives the angle: pointing straight up, as (0, 10), it means 90 degrees.
    Vector2 bottom = item.corners[3] - item.corners[0];
    item.rotation = std::atan2(bottom.y, bottom.x) * Mathf::Rad2Deg;
    return true;
}

}  // namespace

std::vector<UiDrawItem> BuildUiDrawList(World& world) {
    std::vector<UiDrawItem> items;
    UiSystem& ui = world.System<UiSystem>();
    for (Canvas* canvas : ui.RootCanvasesInDrawOrder()) {
        ForEachGraphic(*canvas->gameObject(), [&](Graphic& g, const UiGroupState& group) {
            UiDrawItem item;
            if (!Geometry(g, item)) return;
            item.color = g.color;
            item.color.a *= group.alpha;
            if (item.color.a <= 0) return;
            // The graphic decides what to add; an empty Text adds nothing.
            g.AppendDrawItems(std::move(item), items);
        });
    }
    return items;
}

}  // namespace eng
