#pragma once
// The base of every collider component. While it is enabled on an active
// object it takes part in the physics world; its object's transform places it,
// and a Rigidbody on the object or an ancestor carries it.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Rigidbody;
class PhysicsSystem;

class Collider : public Component {
public:
    bool isTrigger = false;

    // The live rigid body that carries this collider, if any.
    Rigidbody* attachedRigidbody() const;

    // Geometry in the object's local space (read every physics step, so field
    // writes such as a new centre or size take effect on the next one).
    virtual ShapeDesc Shape() const = 0;
    virtual bool isCharacter() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

    ColliderHandle handle() const { return handle_; }

private:
    friend class PhysicsSystem;
    ColliderHandle handle_;
    Rigidbody* body_ = nullptr;  // what the physics world attached it to
    uint64_t stamp_ = 0;         // transform change stamp last pushed
    ShapeDesc appliedShape_;
    bool appliedTrigger_ = false;
    int appliedLayer_ = 0;
    int32_t slot_ = -1;  // position in the system's list
};

}  // namespace eng
