#include "engine/tween/TweenVisualManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace eng {

void TweenVisualManager::OnEnable() {
    for (TweenAnimation* a : gameObject()->GetComponents<TweenAnimation>()) a->ApplyOnEnable(onEnableBehaviour);
}

void TweenVisualManager::OnDisable() {
    for (TweenAnimation* a : gameObject()->GetComponents<TweenAnimation>()) a->ApplyOnDisable(onDisableBehaviour);
}

void RegisterTweenVisualManager(Registry& r) {
    r.Enum<TweenOnEnable>("TweenOnEnable", {{"None", 0}, {"Play", 1}, {"Restart", 2}});
    r.Enum<TweenOnDisable>("TweenOnDisable", {{"None", 0}, {"Pause", 1}, {"Rewind", 2}});
    r.Component<TweenVisualManager>("TweenVisualManager")
        .Field("onEnableBehaviour", &TweenVisualManager::onEnableBehaviour)
        .Field("onDisableBehaviour", &TweenVisualManager::onDisableBehaviour);
}

}  // namespace eng
