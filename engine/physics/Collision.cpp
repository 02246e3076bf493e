#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

// Like the engine the game was written for, the other side is its rigid body's
// object when it has one.
Rigidbody* Collision::rigidbody() const { return otherCollider ? otherCollider->attachedRigidbody() : nullptr; }

GameObject* Collision::gameObject() const {
    if (!otherCollider) return nullptr;
    Rigidbody* rb = rigidbody();
    return rb ? rb->gameObject() : otherCollider->gameObject();
}

Transform* Collision::transform() const {
    GameObject* g = gameObject();
    return g ? g->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace eng
