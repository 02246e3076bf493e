/*
 * Derives an element's rectangle on demand from its anchors, pivot, sizeDelta and the parent's
 * rectangle, recursing up to a canvas root, whose size is set directly. Sizes are not cached, but
 * the position is stored in the Transform, so anchoredPosition is that position minus a reference
 * point computed from the current layout. Any change that shifts reference points must therefore
 * record the anchored positions first and write them back afterwards, which is what the setters
 * do.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace eng {

const RectTransform* RectTransform::ParentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::size() const {
    if (isRoot_) return rootSize_;
    const RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->size() : Vector2{};
    // Anchors 0 to 1 in a parent 400 wide with a sizeDelta of -20 give 380; when the anchors meet,
    // the parent's size drops out.
    return {(anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// In the parent's local space. A parent without a rectangle counts as a point.
Vector2 RectTransform::AnchorReference() const {
    if (isRoot_) return {};
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    Rect pr = parent->rect();
    // A parent 400 wide with its pivot at 0.5 spans -200 to 200, so anchors 0.25 and 0.75 lie at
    // -100 and 100; a pivot of 0 then refers to -100, and 0.5 to 0.
    Vector2 lo{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vector2 hi{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 p = transform()->localPosition();
    return Vector2{p.x, p.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Vector3 p = transform()->localPosition();
    Vector2 ref = AnchorReference();
    Vector3 next{ref.x + v.x, ref.y + v.y, p.z};
    // Layout passes re-place whole subtrees; leave unmoved transforms (and their cached poses) alone.
    if (next == p) return;
    transform()->SetLocalPosition(next);
}

void RectTransform::CollectLayout(std::vector<std::pair<RectTransform*, Vector2>>& out) const {
    for (Transform* child : transform()->children()) {
        // A child without a rectangle ends the descent: elements below it are anchored to a point,
        // which no change up here can move.
        if (auto* r = child->gameObject()->GetComponent<RectTransform>()) {
            out.emplace_back(r, r->anchoredPosition());
            r->CollectLayout(out);
        }
    }
}

template <class F>
void RectTransform::KeepingLayout(F change) {
    // Must be read before change() runs, since the result depends on the very fields being
    // changed.
    Vector2 own = anchoredPosition();
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    CollectLayout(kept);
    change();
    SetAnchoredPosition(own);
    // Parents come before their children in `kept`, so each child is placed
    // against its parent's final rectangle.
    for (auto& [r, pos] : kept) r->SetAnchoredPosition(pos);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    KeepingLayout([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    KeepingLayout([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    KeepingLayout([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    KeepingLayout([&] { sizeDelta_ = v; });
}

void RectTransform::SetSize(Vector2 s) {
    Vector2 current = size();
    // Adding the difference works for any anchors: to bring 380 with a sizeDelta of -20 down to
    // 300, the delta becomes -100.
    SetSizeDelta(sizeDelta_ + (s - current));
}

void RectTransform::SetRootSize(Vector2 s) {
    // An unchanged size leaves every reference point where it was, so the walk over the subtree
    // can be skipped.
    if (isRoot_ && rootSize_ == s) return;
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    CollectLayout(kept);
    isRoot_ = true;
    rootSize_ = s;
    // The root's own position is not restored, unlike in KeepingLayout, because its canvas places
    // it.
    for (auto& [r, pos] : kept) r->SetAnchoredPosition(pos);
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    const Transform* t = transform();
    out[0] = t->TransformPoint({r.xMin(), r.yMin(), 0});
    out[1] = t->TransformPoint({r.xMin(), r.yMax(), 0});
    out[2] = t->TransformPoint({r.xMax(), r.yMax(), 0});
    out[3] = t->TransformPoint({r.xMax(), r.yMin(), 0});
}

Vector3 RectTransform::worldCentre() const {
    Rect r = rect();
    // Taken from the rectangle, not the Transform's position, which is the pivot and may be off
    // centre.
    return transform()->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    // Screen points lie on the element's own plane.
    float z = transform()->position().z;
    Vector3 local = transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, z});
    return {local.x, local.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // Testing in local space makes the hit follow the element's rotation and scale.
    Vector2 local = ScreenToLocal(screenPoint);
    return rect().Contains(local.x, local.y);
}

void RectTransform::Awake() {
    // A canvas root is placed by its canvas, which may have woken first.
    if (!isRoot_) SetAnchoredPosition(contentPosition_);
}

// A friend of RectTransform, so it can take pointers to the private fields. Registration names the
// fields themselves, not the setters, which is why the position goes to contentPosition_ and
// reaches the Transform only in Awake.
struct RectTransformFields {
    static void Register(Registry& r) {
        r.Component<RectTransform>("RectTransform")
            .Field("anchorMin", &RectTransform::anchorMin_)
            .Field("anchorMax", &RectTransform::anchorMax_)
            .Field("pivot", &RectTransform::pivot_)
            .Field("anchoredPosition", &RectTransform::contentPosition_)
            .Field("sizeDelta", &RectTransform::sizeDelta_)
            .Field("layered", &RectTransform::layered);
    }
};

void RegisterRectTransform(Registry& r) { RectTransformFields::Register(r); }

}  // namespace eng
