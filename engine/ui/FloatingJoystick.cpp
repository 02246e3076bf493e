/*
 * Turns one finger's offset from the background's centre into a stick vector. OnPointerDown claims
 * the finger and moves the background under it, OnDrag computes input and places the handle, and
 * Release undoes all of it. The pointer id ties these together: drags and releases of other
 * fingers are ignored. Snapping is applied only when the axes are read, so input stays unsnapped.
 */
#include "engine/ui/FloatingJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float FloatingJoystick::radiusPixels() const {
    RectTransform* bg = background.get();
    if (!bg) return 0.0f;
    Vector3 c[4];
    bg->GetWorldCorners(c);
    // Corners 0 and 3 are the two lower ones, so this is half the width, with the canvas scale
    // included.
    return Vector3::Distance(c[0], c[3]) * 0.5f;
}

// With snapping an axis reads -1, 0 or 1: 0 while the stick points within
// 22.5 degrees of the other axis.
float FloatingJoystick::Snap(float value, bool horizontal) const {
    if (value == 0) return 0;
    bool snap = horizontal ? snapX : snapY;
    // With a single axis OnDrag has already zeroed the other, so the sign alone decides and no
    // angle is needed.
    if (!snap || axisOptions != AxisOptions::Both) return snap ? (value > 0 ? 1.0f : -1.0f) : value;
    float angleFromUp = Vector2::Angle(input, {0, 1});
    bool nearVertical = angleFromUp < 22.5f || angleFromUp > 157.5f;
    bool nearHorizontal = angleFromUp > 67.5f && angleFromUp < 112.5f;
    // Input (0.3, 0.9) points about 18 degrees from up, so horizontal reads 0 and vertical 1; at
    // 45 degrees both axes read 1.
    if (horizontal ? nearVertical : nearHorizontal) return 0.0f;
    return value > 0 ? 1.0f : -1.0f;
}

float FloatingJoystick::Horizontal() const { return Snap(input.x, true); }
float FloatingJoystick::Vertical() const { return Snap(input.y, false); }

void FloatingJoystick::ShowBackground(bool on) {
    if (RectTransform* bg = background.get()) bg->gameObject()->SetActive(on);
}

void FloatingJoystick::Release() {
    pointerId_ = -1;
    input = {};
    if (RectTransform* h = handle.get()) h->SetAnchoredPosition({});
    ShowBackground(false);
}

void FloatingJoystick::Start() { ShowBackground(false); }

void FloatingJoystick::OnDisable() { Release(); }

void FloatingJoystick::OnPointerDown(PointerEventData& e) {
    pointerId_ = e.pointerId;
    if (RectTransform* bg = background.get()) {
        Vector3 p = bg->transform()->position();
        bg->transform()->SetPosition({e.position.x, e.position.y, p.z});
    }
    ShowBackground(true);
    // Run at once so that input and handle match the new centre instead of waiting for the first
    // movement.
    OnDrag(e);
}

void FloatingJoystick::OnDrag(PointerEventData& e) {
    if (e.pointerId != pointerId_) return;
    RectTransform* bg = background.get();
    float radius = radiusPixels();
    if (!bg || radius <= 0) return;
    Vector3 centre = bg->transform()->position();
    Vector2 v = (e.position - Vector2{centre.x, centre.y}) / radius;
    // The locked axis is dropped before the length is taken, so sideways drift neither passes the
    // dead zone nor shortens the other axis.
    if (axisOptions == AxisOptions::Horizontal) v.y = 0;
    if (axisOptions == AxisOptions::Vertical) v.x = 0;
    float m = v.magnitude();
    // With radius 80, an offset of 120 gives 1.5 and is cut to 1. The dead zone only gates: at
    // 0.2, a length of 0.19 reads 0 but 0.21 stays 0.21.
    input = m > deadZone ? (m > 1 ? v / m : v) : Vector2{};
    if (RectTransform* h = handle.get()) {
        // Handle offset in the background's own units.
        float localRadius = bg->size().x * 0.5f;
        h->SetAnchoredPosition(input * localRadius * handleRange);
    }
}

void FloatingJoystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == pointerId_) Release();
}

void RegisterFloatingJoystick(Registry& r) {
    r.Enum<AxisOptions>("AxisOptions", ENG_ENUM_NAMES(AxisOptions, ENG_AXIS_OPTIONS));
    r.Component<FloatingJoystick>("FloatingJoystick")
        .Field("handleRange", &FloatingJoystick::handleRange)
        .Field("deadZone", &FloatingJoystick::deadZone)
        .Field("axisOptions", &FloatingJoystick::axisOptions)
        .Field("snapX", &FloatingJoystick::snapX)
        .Field("snapY", &FloatingJoystick::snapY)
        .Field("background", &FloatingJoystick::background)
        .Field("handle", &FloatingJoystick::handle);
}

}  // namespace eng
