#pragma once
// The on-screen stick. Its own rectangle is the touch area; a touch there
// brings the background (hidden while idle) to the finger, and dragging away
// from that point tilts the stick: input is the offset divided by the
// background's radius, at most 1 long, 0 inside the dead zone. The handle
// follows, up to handleRange radii.
//
// Game code reads Horizontal(), Vertical(), Direction() and the raw `input`,
// and may write `input` to zero. A disabled stick takes no touches, and
// disabling it while held lets go at once.
#include "engine/core/Component.h"
#include "engine/core/EnumList.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

namespace eng {

class RectTransform;

#define ENG_AXIS_OPTIONS(X) X(Both) X(Horizontal) X(Vertical)
enum class AxisOptions { ENG_AXIS_OPTIONS(ENG_ENUM_VALUE) };

class FloatingJoystick final : public Component,
                               public IPointerDownHandler,
                               public IDragHandler,
                               public IPointerUpHandler {
public:
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    Vector2 input;

    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    bool held() const { return pointerId_ >= 0; }
    // Lets go: input zero, handle centred, background hidden.
    void Release();
    // Radius of the background in screen pixels (a full push).
    float radiusPixels() const;

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    float Snap(float value, bool horizontal) const;
    void ShowBackground(bool on);

    int pointerId_ = -1;
};

}  // namespace eng
