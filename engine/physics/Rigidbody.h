#pragma once
// A simulated body for the colliders on its object and below. Dynamic bodies
// write their pose back to the transform after each physics step; kinematic
// ones follow their transform. Writing the transform teleports either.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class PhysicsSystem;

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraintsNone;

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

    BodyHandle handle() const { return handle_; }

private:
    friend class PhysicsSystem;
    BodyHandle handle_;
    uint64_t stamp_ = 0;
    int32_t slot_ = -1;
};

}  // namespace eng
