/*
 * Connects a component to its object, world and scheduler. SetEnabled records the flag and tells
 * the world only when the live state must change, while the coroutine calls pass sequences to the
 * scheduler with this component as owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace eng {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }

World& Component::world() const { return gameObject_->world(); }

const std::string& Component::typeName() const {
    static const std::string empty;
    // Only a successful lookup is cached; an unregistered type is looked up on each call.
    if (!typeName_)
        if (const TypeInfo* t = Registry::Get().TypeOf(this)) typeName_ = &t->name;
    return typeName_ ? *typeName_ : empty;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before waking or while the object is inactive, only the flag changes.
    if (!gameObject_ || !awoken_ || !gameObject_->activeInHierarchy() || pendingDestroy_) return;
    if (on != live_) world().OnComponentLive(this, on);
}

Coroutine Component::StartCoroutine(Sequence co) {
    if (!gameObject_->activeInHierarchy() || destroyed_) {
        Log::Warning("Timed sequence not started: '" + gameObject_->name + "' is not active");
        // The refused sequence is destroyed without running, since its body starts suspended.
        return {};
    }
    return world().scheduler().Start(this, std::move(co));
}

void Component::StopCoroutine(Coroutine& handle) {
    if (!handle) return;
    world().scheduler().Stop(handle);
    handle = {};
}

void Component::StopAllCoroutines() {
    if (routines_ > 0) world().scheduler().StopAll(this);
}

}  // namespace eng
