#pragma once
// A button: a click runs its content bindings (target object, component type,
// operation, optional argument), then the listeners added in code.
#include <functional>
#include <vector>

#include "engine/core/Binding.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button final : public Selectable, public IPointerClickHandler {
public:
    std::vector<Binding> onClick;

    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs the click as a player's click would: nothing when the component is
    // disabled, its object inactive or the button not interactable.
    void Press();

    void OnPointerClick(PointerEventData& e) override;

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace eng
