/*
 * Turns pointer positions and calls from code into one constrained value, and moves the fill and
 * handle anchors to match it. Presses and drags pass through FollowPointer and SetNormalizedValue
 * to SetValue, so they end in the same Set as calls from code. Set stores the value and updates
 * the visuals before it tells the bindings, then the listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::Constrain(float v) const {
    // Sorting the limits lets minValue exceed maxValue for a slider that runs backwards: with
    // limits 10 and 0, the value 8 normalizes to (8 - 10) / (0 - 10) = 0.2.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    float next = Constrain(v);
    // An unchanged value notifies nobody, but the visuals are still refreshed, since the public
    // limits and rects can change without passing through here.
    if (next == value_) {
        UpdateVisuals();
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (!notify) return;
    // Iterate over copies: a callee may add a listener or edit the bindings, which would
    // invalidate a loop over the members.
    std::vector<Binding> bindings = onValueChanged;
    std::vector<std::function<void(float)>> listeners = listeners_;
    for (const Binding& b : bindings) {
        // Operations that take a float get the new value; others keep their own argument.
        if (b.arg.kind == BindArg::Kind::Float || b.arg.kind == BindArg::Kind::None) {
            BindArg a;
            a.kind = BindArg::Kind::Float;
            // Reads value_ afresh for each call, so if an earlier callee set another value, later
            // ones receive that one.
            a.f = value_;
            b.Invoke(a);
        } else {
            b.Invoke();
        }
    }
    for (auto& fn : listeners) fn(value_);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // Only the x anchors follow the value; the y anchors keep their layout.
        fill->SetAnchorMin({0.0f, fill->anchorMin().y});
        fill->SetAnchorMax({t, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->SetAnchorMin({t, handle->anchorMin().y});
        handle->SetAnchorMax({t, handle->anchorMax().y});
    }
}

RectTransform* Slider::DragArea() const {
    // The parts' own anchors move with the value, so the pointer is measured against the parent
    // they are anchored in.
    for (const Ref<RectTransform>& part : {handleRect, fillRect})
        if (RectTransform* r = part.get())
            if (Transform* p = r->transform()->parent())
                if (auto* area = p->gameObject()->GetComponent<RectTransform>(); area && area != r) return area;
    return rectTransform();
}

void Slider::FollowPointer(Vector2 screenPoint) {
    RectTransform* area = DragArea();
    if (!area) return;
    Rect r = area->rect();
    if (r.width <= 0) return;
    Vector2 local = area->ScreenToLocal(screenPoint);
    // Subtracting r.x makes the left edge 0: with x -100 and width 200, a local x of 50 gives
    // 0.75.
    SetNormalizedValue(Mathf::Clamp01((local.x - r.x) / r.width));
}

void Slider::Awake() {
    // The content value was written straight into the field; bring it in range.
    value_ = Constrain(value_);
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(e);
    FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    FollowPointer(e.position);
}

struct SliderFields {
    static void Register(Registry& r) {
        r.Component<Slider>("Slider")
            .Base<Selectable>()
            .Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("value", &Slider::value_)
            .Field("onValueChanged", &Slider::onValueChanged)
            .Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Method("SetValue", &Slider::SetValue);
    }
};

void RegisterSlider(Registry& r) { SliderFields::Register(r); }

}  // namespace eng
