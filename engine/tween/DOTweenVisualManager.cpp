/*
 * Passes its own enabling and disabling on to the DOTweenAnimation components of the same object,
 * using the behaviour set for each event.
 */
#include "engine/tween/DOTweenVisualManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace eng {

void DOTweenVisualManager::OnEnable() {
    // Components are looked up at each event, so animations added later are included. One that is
    // not yet alive stores the request itself.
    for (DOTweenAnimation* a : gameObject()->GetComponents<DOTweenAnimation>()) a->ApplyOnEnable(onEnableBehaviour);
}

void DOTweenVisualManager::OnDisable() {
    for (DOTweenAnimation* a : gameObject()->GetComponents<DOTweenAnimation>()) a->ApplyOnDisable(onDisableBehaviour);
}

// Enum numbers here must match the enumerators.
ENG_REGISTER(DOTweenVisualManager) {
    auto& r = Registry::Get();
    r.Enum<DOTweenOnEnable>("DOTweenOnEnable", {{"None", 0}, {"Play", 1}, {"Restart", 2}});
    r.Enum<DOTweenOnDisable>("DOTweenOnDisable", {{"None", 0}, {"Pause", 1}, {"Rewind", 2}});
    r.Component<DOTweenVisualManager>("DOTweenVisualManager")
        .Field("onEnableBehaviour", &DOTweenVisualManager::onEnableBehaviour)
        .Field("onDisableBehaviour", &DOTweenVisualManager::onDisableBehaviour);
}

}  // namespace eng
