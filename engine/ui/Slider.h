#pragma once
// A horizontal slider between minValue and maxValue. The player presses or
// drags along it; the value follows the pointer's position across the handle's
// (or else the fill's, or else the slider's own) area. fillRect stretches to
// the value and handleRect sits at it.
#include <functional>
#include <vector>

#include "engine/core/Binding.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Slider final : public Selectable, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Bindings to operations that take a float receive the new value.
    std::vector<Binding> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
    void AddListener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }

    void Awake() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    friend struct SliderFields;
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(Vector2 screenPoint);
    RectTransform* DragArea() const;

    float value_ = 0.0f;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace eng
