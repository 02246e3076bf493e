/*
 * Pointer-down stores a finger and its position; each Update measures from that position and then
 * advances it, so no movement is counted twice.
 */
#include "engine/ui/FixedTouchField.h"

#include "engine/core/Registry.h"
#include "engine/input/Input.h"

namespace eng {

void FixedTouchField::Update() {
    const Touch* t = Pressed ? Input::FindTouch(PointerId) : nullptr;
    if (!t) {
        TouchDist = {};
        return;
    }
    const float scale = transform()->lossyScale().x;
    // 30 pixels at scale 1.5 give 20 units; a scale of zero or less counts as 1.
    TouchDist = (t->position - PointerOld) / (scale > 0 ? scale : 1.0f);
    PointerOld = t->position;
}

void FixedTouchField::OnDisable() {
    Pressed = false;
    TouchDist = {};
}

void FixedTouchField::OnPointerDown(PointerEventData& e) {
    Pressed = true;
    PointerId = e.pointerId;
    PointerOld = e.position;
}

void FixedTouchField::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == PointerId) Pressed = false;
}

void RegisterFixedTouchField(Registry& r) { r.Component<FixedTouchField>("FixedTouchField"); }

}  // namespace eng
