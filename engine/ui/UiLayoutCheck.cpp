/*
 * Judges a UI's layout from rectangles alone. CollectElements first lists the visible graphics in
 * draw order, with the box each one fills on screen. Three checks then read that same list: for
 * fit and screen edges, for overlaps, and for touch target size. They send what they find to one
 * sink, which stores it in the report as path and description. The overlap check depends on the
 * list staying in draw order.
 */
#include "engine/ui/UiLayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTraversal.h"

namespace eng {
namespace {

// The upright box around all four corners, so a rotated element counts as larger than it is: a
// 10x10 square turned by 45 degrees measures about 14x14.
Rect Bounds(const RectTransform& rt) {
    Vector3 c[4];
    rt.GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Where the lines of a text sit inside its box, by its alignment.
Rect TextBox(const Rect& r, TextAnchor a, const UiTextExtent& e) {
    // Relies on TextAnchor running row by row from upper left, three to a row: 5 gives h = 2 and v
    // = 1, middle right. Reordering the enum would break this.
    const int index = static_cast<int>(a);
    const int h = index % 3, v = index / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // The width is capped at the box but the height is not, so text with too many lines reaches
    // beyond its box and can still collide with neighbours.
    const float w = std::min(e.width, r.width);
    const float x = h == 0 ? r.x : h == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
    // With y up, upper text hangs from yMax and grows downwards.
    const float y = v == 0 ? r.yMax() - e.height : v == 1 ? r.y + (r.height - e.height) * 0.5f : r.y;
    return {x, y, w, e.height};
}

// The picture an image shows: a kept aspect draws it centred in its box.
Rect ImageBox(const Rect& r, const Image& img) {
    if (!img.preserveAspect || img.cropToFill || !img.sprite || img.sprite->size.x <= 0 || img.sprite->size.y <= 0)
        return r;
    // The smaller ratio keeps the whole picture visible: a 100x50 sprite in a 200x200 box gets k =
    // min(2, 4) = 2 and is 200x100, with 50 px free above and below.
    const float k = std::min(r.width / img.sprite->size.x, r.height / img.sprite->size.y);
    const float w = img.sprite->size.x * k, h = img.sprite->size.y * k;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

std::string PathOf(const GameObject& go) {
    std::string path = go.name;
    for (const Transform* t = go.transform()->parent(); t; t = t->parent()) {
        path = t->gameObject()->name + "/" + path;
        // The nearest canvas above ends the path, its name included; without one the path starts
        // at the root.
        if (t->gameObject()->GetComponent<Canvas>()) break;
    }
    return path;
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

bool Overlap(const Rect& a, const Rect& b, float slack) {
    // A gap between the two makes w or h negative. Both must exceed the slack, so neighbours that
    // merely touch do not count.
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return w > slack && h > slack;
}

bool IsAncestor(const GameObject& above, const GameObject& below) {
    // Starts at the parent, so an object is not its own ancestor.
    for (const Transform* t = below.transform()->parent(); t; t = t->parent())
        if (t->gameObject() == &above) return true;
    return false;
}

// True when `go` or anything above it, up to (not including) `stop`, is marked layered.
bool LayeredBelow(const GameObject& go, const Transform* stop) {
    for (const Transform* t = go.transform(); t && t != stop; t = t->parent())
        if (const auto* rt = t->gameObject()->GetComponent<RectTransform>(); rt && rt->layered) return true;
    return false;
}

const Transform* CommonAncestor(const GameObject& a, const GameObject& b) {
    // Climbs from a, itself included, to the first transform that is b or lies above it. Objects
    // under different roots share none and give null, which lets LayeredBelow climb all the way
    // up.
    for (const Transform* t = a.transform(); t; t = t->parent())
        if (t == b.transform() || IsAncestor(*t->gameObject(), b)) return t;
    return nullptr;
}

std::string Describe(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.width, r.height);
    return buf;
}

// Every visible graphic of the live screen-space canvases, in draw order.
std::vector<UiLayoutElement> CollectElements(UiSystem& ui, const UiTextMeasurer& measure, const Rect& screen,
                                             float slack) {
    std::vector<UiLayoutElement> out;
    for (Canvas* canvas : ui.RootCanvasesInDrawOrder()) {
        ForEachGraphic(*canvas->gameObject(), [&](Graphic& g, const UiGroupState& group) {
            RectTransform* rt = g.rectTransform();
            if (!rt || g.color.a * group.alpha <= 0) return;
            UiLayoutElement e;
            e.object = g.gameObject();
            e.path = PathOf(*g.gameObject());
            e.rect = Bounds(*rt);
            e.box = e.rect;
            if (const auto* text = dynamic_cast<const Text*>(&g)) {
                if (text->text.empty()) return;
                e.isText = true;
                e.text = text->text;
                const float scale = rt->size().y > 0 ? e.rect.height / rt->size().y : 1.0f;
                e.fontSize = float(text->fontSize) * scale;
                // Measured at the on-screen font size and wrapped at the on-screen width, so the
                // extent compares directly with e.rect.
                e.extent = measure(text->text, e.fontSize, e.rect.width);
                e.box = TextBox(e.rect, text->alignment, e.extent);
            } else if (const auto* img = dynamic_cast<const Image*>(&g)) {
                e.box = ImageBox(e.rect, *img);
            }
            // Inside is asked the other way round here: the screen must lie within the element's
            // box. A text is not treated as a backdrop, however large.
            e.backdrop = !e.isText && Inside(screen, e.box, slack);
            out.push_back(std::move(e));
        });
    }
    return out;
}

using FaultSink = std::function<void(const std::string& path, const std::string& what)>;

void CheckFits(const std::vector<UiLayoutElement>& els, const Rect& screen, const Rect& safe, float slack,
               const FaultSink& fault) {
    for (const UiLayoutElement& e : els) {
        // Total width is not tested because lines wrap at the box's width; a single word wider
        // than the box is what wrapping cannot help.
        if (e.isText && (e.extent.height > e.rect.height + slack || e.extent.widestWord > e.rect.width + slack))
            fault(e.path, "\"" + e.text + "\" needs " + Describe({0, 0, e.extent.width, e.extent.height}) +
                              " (widest word " + std::to_string(int(e.extent.widestWord)) + ") but has " +
                              Describe(e.rect));
        // A backdrop covers the screen by definition and may stick out beyond it.
        if (e.backdrop) continue;
        // Pictures may run under a notch; what is read or touched may not.
        const bool mustBeSafe = e.isText || e.object->GetComponent<Button>() != nullptr;
        // An element past the screen's edge gets this fault only, not a second one for the safe
        // area.
        if (!Inside(e.box, screen, slack)) fault(e.path, "cut off by the screen at " + Describe(e.box));
        else if (mustBeSafe && !Inside(e.box, safe, slack))
            fault(e.path, "outside the safe area " + Describe(safe) + " at " + Describe(e.box));
    }
}

void CheckOverlaps(const std::vector<UiLayoutElement>& els, float slack, const FaultSink& fault) {
    for (size_t i = 0; i < els.size(); ++i) {
        if (els[i].backdrop) continue;
        // Starting at i + 1 compares each pair once, with a drawn before b.
        for (size_t j = i + 1; j < els.size(); ++j) {
            // What a backdrop covers is hidden from everything drawn after it.
            if (els[j].backdrop) break;
            const UiLayoutElement &a = els[i], &b = els[j];
            if (!Overlap(a.box, b.box, slack)) continue;
            if (IsAncestor(*a.object, *b.object) || IsAncestor(*b.object, *a.object)) continue;
            const Transform* common = CommonAncestor(*a.object, *b.object);
            // The common ancestor itself is left out: a layered mark on it sets the whole branch
            // apart from its siblings, but does not excuse overlaps within the branch.
            if (LayeredBelow(*a.object, common) || LayeredBelow(*b.object, common)) continue;
            fault(a.path, "overlaps " + b.path + " " + Describe(a.box) + " / " + Describe(b.box));
        }
    }
}

void CheckTouchTargets(const std::vector<UiLayoutElement>& els, const Rect& screen, const UiLayoutRules& rules,
                       const FaultSink& fault) {
    // On a 1920x1080 screen a share of 0.06 asks for 64.8 px; with a tolerance of 1.5 a 64 px side
    // passes and a 63 px side does not.
    const float minSide = std::min(screen.width, screen.height) * rules.minTouchTarget;
    for (const UiLayoutElement& e : els) {
        const auto* button = e.object->GetComponent<Button>();
        // Looks at graphics on the button's own object, so a label on a child object is not held
        // to the minimum.
        if (!button || !button->isActiveAndEnabled() || e.isText) continue;
        if (std::min(e.rect.width, e.rect.height) + rules.tolerance < minSide)
            fault(e.path,
                  "touch target " + Describe(e.rect) + " is smaller than " + std::to_string(int(minSide)) + " px");
    }
}

}  // namespace

UiLayoutReport CheckUiLayout(World& world, const UiTextMeasurer& measure, const UiLayoutRules& rules) {
    UiSystem& ui = world.System<UiSystem>();
    const Rect screen{0, 0, ui.screenSize().x, ui.screenSize().y};
    UiLayoutReport report;
    // Captures the report by reference, so the sink must not outlive this call.
    const FaultSink fault = [&](const std::string& path, const std::string& what) {
        report.faults.push_back(path + ": " + what);
    };
    report.elements = CollectElements(ui, measure, screen, rules.tolerance);
    CheckFits(report.elements, screen, ui.safeArea(), rules.tolerance, fault);
    CheckOverlaps(report.elements, rules.tolerance, fault);
    CheckTouchTargets(report.elements, screen, rules, fault);
    return report;
}

}  // namespace eng
