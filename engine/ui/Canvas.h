#pragma once
// The root of a UI tree. A screen-space canvas covers the screen: its object
// sits at the screen's centre, its rectangle is the screen's size divided by
// its scale, so every element below it has its world position in pixels.
//
// The scale is scaleFactor as it stands (ConstantPixelSize), or follows the
// screen (ScaleWithScreenSize): the layout is made for referenceResolution and
// scaled by the screen's width ratio, its height ratio, or a blend of the two
// (matchWidthOrHeight 0 = width, 1 = height). The blend is taken in log space,
// so a screen twice as wide and half as high keeps the scale at 1 with 0.5.
// Root canvases draw in sortingOrder (ties: hierarchy order); a canvas inside
// another canvas is drawn as part of its parent. World-space canvases are not
// drawn or hit by pointers.
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiTypes.h"

namespace eng {

class RectTransform;

// The scale a layout made for `reference` takes on `screen`: the width ratio,
// the height ratio, or their blend in log space (match 0 = width, 1 = height).
float ScreenScale(Vector2 screen, Vector2 reference, float match);

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;

    // The scale the canvas takes on a screen of this size.
    float ScaleFor(Vector2 screenSize) const;

    // True when no canvas above this one is active.
    bool isRootCanvas() const;
    bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    // Places the canvas over a screen of this size (the UI system calls it).
    void FitScreen(Vector2 screenSize);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
