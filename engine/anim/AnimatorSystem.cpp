/*
 * Keeps a list of animators and advances the enabled ones each time the world runs the animator
 * phase. Remove only empties an entry, so positions stay put while Step is looping, and Step drops
 * the empty entries once the loop is done.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace eng {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) {
    world_.AddPhaseHook(Phase::Animators, HookOrder::kAnimators, [this] { Step(); });
}

// Adding twice is harmless: a second entry would advance the animator twice per frame.
void AnimatorSystem::Add(Animator* animator) {
    for (const Ref<Animator>& a : animators_)
        if (a.get() == animator) return;
    animators_.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    for (Ref<Animator>& a : animators_)
        if (a.get() == animator) a.reset();
}

void AnimatorSystem::Step() {
    const float dt = world_.clock().deltaTime;
    // By index: events may enable animators (appended) or disable them (cleared).
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].get();
        if (a && a->isActiveAndEnabled()) a->Advance(dt);
    }
    animators_.erase(std::remove_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& a) { return !a; }),
                     animators_.end());
}

}  // namespace eng
