/*
 * Forwards its own enable and disable to the TweenAnimation components beside it, which act at
 * once or wait.
 */
#include "engine/tween/TweenVisualManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace eng {

void TweenVisualManager::OnEnable() {
    for (TweenAnimation* a : gameObject()->GetComponents<TweenAnimation>()) a->ApplyOnEnable(onEnableBehaviour);
}

// Forwarded even for None, since ApplyOnDisable also drops a waiting request.
void TweenVisualManager::OnDisable() {
    for (TweenAnimation* a : gameObject()->GetComponents<TweenAnimation>()) a->ApplyOnDisable(onDisableBehaviour);
}

void RegisterTweenVisualManager(Registry& r) {
    // Names come from the lists that declare the enums, so values added there are registered too.
    r.Enum<TweenOnEnable>("TweenOnEnable", ENG_ENUM_NAMES(TweenOnEnable, ENG_TWEEN_ON_ENABLE));
    r.Enum<TweenOnDisable>("TweenOnDisable", ENG_ENUM_NAMES(TweenOnDisable, ENG_TWEEN_ON_DISABLE));
    r.Component<TweenVisualManager>("TweenVisualManager")
        .Field("onEnableBehaviour", &TweenVisualManager::onEnableBehaviour)
        .Field("onDisableBehaviour", &TweenVisualManager::onDisableBehaviour);
}

}  // namespace eng
