#pragma once
// The base of pressable UI (buttons, sliders). Pressing one selects it. A
// disabled selectable component stays visible but takes no events; one that
// is not interactable (or sits under a non-interactable canvas group) takes
// events but ignores presses.
#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace eng {

class Graphic;
class RectTransform;

class Selectable : public Component, public IPointerDownHandler {
public:
    bool interactable = true;

    bool IsInteractable() const;
    void Select();
    RectTransform* rectTransform() const;

    void OnPointerDown(PointerEventData& e) override;
};

}  // namespace eng
