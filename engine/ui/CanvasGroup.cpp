/*
 * Publishes the group's four settings as content fields; nothing here reads them, so their effect
 * comes wholly from code that queries the component.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Registry.h"

namespace eng {

void RegisterCanvasGroup(Registry& r) {
    r.Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace eng
