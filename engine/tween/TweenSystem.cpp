/*
 * Feeds the runner from a phase hook that holds this system and its world by address.
 */
#include "engine/tween/TweenSystem.h"

namespace eng {

TweenSystem::TweenSystem(World& world) {
    world.AddPhaseHook(Phase::Tweens, HookOrder::kTweens, [this, &world] {
        const Clock& c = world.clock();
        runner_.Update(c.deltaTime, c.unscaledDeltaTime);
    });
}

}  // namespace eng
