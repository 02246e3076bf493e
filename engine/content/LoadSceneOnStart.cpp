/*
 * Lets content files set the scene name and delay, and has Start begin a coroutine that waits out
 * the delay before asking SceneManager for the switch.
 */
#include "engine/content/LoadSceneOnStart.h"

#include "engine/content/SceneManager.h"
#include "engine/core/Registry.h"

namespace eng {

void RegisterLoadSceneOnStart(Registry& r) {
    r.Component<LoadSceneOnStart>("LoadSceneOnStart")
        .Field("scene", &LoadSceneOnStart::scene)
        .Field("delay", &LoadSceneOnStart::delay);
}

void LoadSceneOnStart::Start() { StartCoroutine(SwitchLater()); }

Sequence LoadSceneOnStart::SwitchLater() {
    co_await WaitSeconds(delay);
    SceneManager::Of(world()).LoadSceneAsync(scene);
}

}  // namespace eng
