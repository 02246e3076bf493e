#pragma once
// The root of a UI tree. A screen-space canvas covers the screen: its object
// sits at the screen's centre, its rectangle is the screen's size divided by
// scaleFactor, so every element below it has its world position in pixels.
// Root canvases draw in sortingOrder (ties: hierarchy order); a canvas inside
// another canvas is drawn as part of its parent. World-space canvases are not
// drawn or hit by pointers.
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiTypes.h"

namespace eng {

class RectTransform;

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;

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
