#pragma once
// What a collision-enter handler is told about the other side of the contact.
#include "engine/math/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* otherCollider = nullptr;
    Vector3 point;             // a contact point
    Vector3 normal;            // from the other side towards this one
    Vector3 relativeVelocity;  // of this side relative to the other

    Collider* collider() const { return otherCollider; }
    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace eng
