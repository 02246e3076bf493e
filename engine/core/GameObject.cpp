/*
 * Implements active-state changes and component attachment, leaving activation handlers to the
 * world. Attach takes ownership first, so the component can already reach its object during Awake.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    world_->RefreshActivation(this);
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t hooks) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->hooks_ = hooks;
    components_.push_back(std::move(c));
    // On an inactive object the component is only stored, with awoken_ still false.
    if (!activeInHierarchy_) return;
    // Added to a live object: it wakes and activates at once.
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have deactivated the object, disabled the component or already made it live, so
    // everything is checked again.
    if (activeInHierarchy_ && raw->enabled_ && !raw->live_ && !raw->pendingDestroy_) world_->OnComponentLive(raw, true);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c, uint8_t hooks) {
    Component* raw = c.get();
    Attach(std::move(c), hooks);
    return raw;
}

}  // namespace eng
