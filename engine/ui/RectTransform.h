#pragma once
// The rectangle of a UI element, laid out against its parent's rectangle.
//
// The element's pivot sits at its Transform's local position, so moves, scales
// and rotations of the Transform (tweens included) move the rectangle. Inside a
// screen-space canvas a Transform's world position is in screen pixels (origin
// bottom-left, y up).
//
// anchoredPosition is the pivot's offset from the anchor reference point (the
// anchors' point, or for stretched anchors the point between them at the
// pivot's fraction). Changing anchors, pivot or a parent's size keeps every
// anchoredPosition, as editors of this kind of layout expect.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiTypes.h"

namespace eng {

class RectTransform final : public Component {
public:
    // Drawn over or under its siblings on purpose (rays behind a star): the
    // layout check lets it and everything inside it overlap them.
    bool layered = false;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Width and height in the element's own units, whatever the anchors.
    void SetSize(Vector2 size);

    // The rectangle in the element's local space (the pivot is the origin).
    Rect rect() const;
    Vector2 size() const;
    // World corners: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 out[4]) const;
    Vector3 worldCentre() const;
    // Screen point (pixels) to the element's local space, and the hit test.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The rectangle's size as the root of a canvas (set by the canvas).
    void SetRootSize(Vector2 size);

    // Lays the element out at its content anchoredPosition (zero when
    // content gives none), whatever its Transform said before.
    void Awake() override;

private:
    friend struct RectTransformFields;
    Vector2 AnchorReference() const;
    const RectTransform* ParentRect() const;
    // Runs a change of this rectangle while every descendant keeps its anchoredPosition.
    template <class F>
    void KeepingLayout(F change);
    void CollectLayout(std::vector<std::pair<RectTransform*, Vector2>>& out) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 contentPosition_;  // the content value; afterwards the Transform holds the position
    bool isRoot_ = false;
    Vector2 rootSize_;
};

}  // namespace eng
