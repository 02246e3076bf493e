/*
 * Makes a pressed element the selected one, provided its own flag and the canvas groups around it
 * both allow interaction.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTraversal.h"

namespace eng {

bool Selectable::IsInteractable() const { return interactable && GroupStateAt(*gameObject()).interactable; }

RectTransform* Selectable::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

// Does not consult IsInteractable, unlike a press; without a current event system it does nothing.
void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    // The selection goes to the event system carried by the event, which need not be current().
    if (e.eventSystem) e.eventSystem->SetSelectedGameObject(gameObject());
}

void RegisterSelectable(Registry& r) {
    r.Component<Selectable>("Selectable").Field("interactable", &Selectable::interactable);
}

}  // namespace eng
