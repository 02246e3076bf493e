#pragma once
// The look pad: while a finger holds it, TouchDist is how far that finger
// moved since the previous frame, in the canvas's units (screen pixels divided
// by the canvas scale, so a swipe across the screen turns the view as far on
// every screen size); zero when untouched. Game code may write both fields
// (setting Pressed false lets go).
#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace eng {

class FixedTouchField final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Vector2 TouchDist;
    bool Pressed = false;
    int PointerId = -1;
    Vector2 PointerOld;

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
};

}  // namespace eng
