/*
 * Finds the runner for a target and passes the work to it. Creating a tween goes through
 * RunnerFor, which can fall back to the current world. Kill, Rewind and IsTweening look just in
 * the target's own world and answer 0 or false when it has no tween system.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/TweenSystem.h"

namespace eng {
namespace {

// The getter is not called here; the runner calls it when the tween begins, so the start value is
// the one current after any delay. With no runner, getter or setter, the result is an empty handle
// and a warning.
template <class T>
Tween MakeValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                     const Component* target) {
    TweenRunner* runner = Tweens::RunnerFor(target);
    if (!runner || !get || !set) {
        Log::Warning("Tween not started: no world or no property to tween");
        return {};
    }
    auto s = std::make_shared<ValueTween<T>>();
    s->get = std::move(get);
    s->set = std::move(set);
    s->end = end;
    s->duration = duration;
    // Also takes the target's life token, by which the runner notices that the target is gone. A
    // null target leaves the tween without one.
    s->SetTarget(target);
    return runner->Add(std::move(s));
}

// Adds up what fn returns: two tweens on the transform and one on an image give 3. A null or dead
// object gives 0.
template <class F>
int ForEachComponent(const GameObject* object, F&& fn) {
    if (!object || !object->alive()) return 0;
    int n = 0;
    for (const auto& c : object->components()) n += fn(c.get());
    return n;
}

}  // namespace

// A target that is null, dead or not on an object falls through to the current world.
TweenRunner* Tweens::RunnerFor(const Component* target) {
    if (target && target->alive() && target->gameObject()) return &TweenSystem::For(target->world());
    if (World* w = World::Current()) return &TweenSystem::For(*w);
    return nullptr;
}

// The checks come first because the world is reached through the target.
int Tweens::Kill(const Component* target, bool complete) {
    if (!target || !target->alive() || !target->gameObject()) return 0;
    TweenSystem* sys = target->world().FindSystem<TweenSystem>();
    return sys ? sys->runner().Kill(target, complete) : 0;
}

int Tweens::Rewind(const Component* target) {
    if (!target || !target->alive() || !target->gameObject()) return 0;
    TweenSystem* sys = target->world().FindSystem<TweenSystem>();
    return sys ? sys->runner().Rewind(target) : 0;
}

int Tweens::Kill(const GameObject* object, bool complete) {
    return ForEachComponent(object, [complete](const Component* c) { return Kill(c, complete); });
}

int Tweens::Rewind(const GameObject* object) {
    return ForEachComponent(object, [](const Component* c) { return Rewind(c); });
}

// True for paused tweens as well, since the runner looks for live entries and not for motion.
bool Tweens::IsTweening(const Component* target) {
    if (!target || !target->alive() || !target->gameObject()) return false;
    TweenSystem* sys = target->world().FindSystem<TweenSystem>();
    return sys && sys->runner().HasTweens(target);
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                 const Component* target) {
    return MakeValueTween<float>(std::move(get), std::move(set), end, duration, target);
}
Tween Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration,
                 const Component* target) {
    return MakeValueTween<Vector2>(std::move(get), std::move(set), end, duration, target);
}
Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration,
                 const Component* target) {
    return MakeValueTween<Vector3>(std::move(get), std::move(set), end, duration, target);
}
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                 const Component* target) {
    return MakeValueTween<Color>(std::move(get), std::move(set), end, duration, target);
}

// Running tweens that name no easing change too, because the runner reads defaultEase on each
// step.
void Tweens::SetDefaultEase(World& world, Ease ease) { TweenSystem::For(world).defaultEase = ease; }

}  // namespace eng
