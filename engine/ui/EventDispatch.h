#pragma once
// Delivery of UI events to the components of an object that implement a
// handler interface.
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

template <class Handler>
bool HasHandler(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The first object from `go` up the hierarchy with a live handler.
template <class Handler>
GameObject* FindHandlerUp(GameObject* go) {
    for (; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
        if (HasHandler<Handler>(go)) return go;
    return nullptr;
}

// Calls `fn` on each live handler of `go`; true when there was one. A handler
// may disable or destroy the others, so each is checked just before its call.
template <class Handler, class Fn>
bool Execute(GameObject* go, Fn fn) {
    if (!HasHandler<Handler>(go)) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled()) fn(*dynamic_cast<Handler*>(c));
    }
    return true;
}

}  // namespace eng
