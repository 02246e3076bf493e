/*
 * Enters a collider into its world's physics system while it is enabled, and answers which rigid
 * body carries it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Rigidbody* Collider::attachedRigidbody() const {
    // With a handle, the attachment stored in body_ is the answer even when null; the ancestor
    // search below is for colliders without one.
    if (handle_) return body_;
    if (isCharacter()) return nullptr;
    Rigidbody* rb = gameObject()->GetComponentInParent<Rigidbody>();
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

void Collider::OnEnable() { world().System<PhysicsSystem>().Register(this); }

void Collider::OnDisable() {
    if (auto* s = world().FindSystem<PhysicsSystem>()) s->Unregister(this);
}

void RegisterCollider(Registry& r) { r.Component<Collider>("Collider").Field("isTrigger", &Collider::isTrigger); }

}  // namespace eng
