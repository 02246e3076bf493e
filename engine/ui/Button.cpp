#include "engine/ui/Button.h"

#include "engine/core/Registry.h"

namespace eng {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // A click may hide or rebuild the screen the button is on; work on copies.
    std::vector<Binding> bindings = onClick;
    std::vector<std::function<void()>> listeners = listeners_;
    for (const Binding& b : bindings) b.Invoke();
    for (auto& fn : listeners) fn();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void RegisterButton(Registry& r) {
    r.Component<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

}  // namespace eng
