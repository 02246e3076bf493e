#pragma once
// A Bullet-backed physics world behind opaque handles: colliders (static, on a
// body, or a character capsule), bodies, stepping, scene queries and contact
// tracking. Bullet stays inside the .cpp files.
#include <memory>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace eng {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 gravity() const;
    void SetGravity(Vector3 g);

    // ---- colliders ----
    ColliderHandle AddCollider(const ColliderDesc& desc);
    // Forgets the collider and its contacts without reporting exits.
    void RemoveCollider(ColliderHandle c);
    bool Valid(ColliderHandle c) const;
    void SetColliderPose(ColliderHandle c, const PhysicsPose& pose);
    PhysicsPose ColliderPose(ColliderHandle c) const;
    void SetColliderShape(ColliderHandle c, const ShapeDesc& shape);
    void SetColliderLayer(ColliderHandle c, int layer);
    void SetColliderTrigger(ColliderHandle c, bool isTrigger);
    // A disabled collider takes part in nothing; re-enabling an overlap reports enter again.
    void SetColliderEnabled(ColliderHandle c, bool enabled);
    bool ColliderEnabled(ColliderHandle c) const;
    void SetColliderEntity(ColliderHandle c, uint64_t entity);
    void* ColliderUser(ColliderHandle c) const;
    // Attaches to a body (none = static geometry). The collider keeps its world pose.
    void SetColliderBody(ColliderHandle c, BodyHandle body);

    // ---- bodies ----
    BodyHandle AddBody(const BodyDesc& desc);
    // Attached colliders become static geometry where they are.
    void RemoveBody(BodyHandle b);
    bool Valid(BodyHandle b) const;
    void SetBodyType(BodyHandle b, BodyType type);
    BodyType GetBodyType(BodyHandle b) const;
    void SetBodyMass(BodyHandle b, float mass);
    void SetBodyGravity(BodyHandle b, bool useGravity);
    void SetBodyConstraints(BodyHandle b, int constraints);
    // A teleport: attached colliders go with it; velocities are kept.
    void SetBodyPose(BodyHandle b, const PhysicsPose& pose);
    PhysicsPose BodyPose(BodyHandle b) const;
    // A dynamic body at rest long enough is left out of the steps until something wakes it.
    bool BodyAsleep(BodyHandle b) const;
    Vector3 BodyVelocity(BodyHandle b) const;
    void SetBodyVelocity(BodyHandle b, Vector3 v);
    Vector3 BodyAngularVelocity(BodyHandle b) const;
    void SetBodyAngularVelocity(BodyHandle b, Vector3 w);
    // Force and Acceleration act over the next step; Impulse and VelocityChange at once.
    void AddBodyForce(BodyHandle b, Vector3 f, ForceMode mode);
    void* BodyUser(BodyHandle b) const;

    // ---- characters ----
    ColliderHandle AddCharacter(const CharacterDesc& desc);
    void SetCharacterShape(ColliderHandle c, Vector3 center, float radius, float height);
    void SetCharacterLimits(ColliderHandle c, float slopeLimitDegrees, float stepOffset);
    // Sweeps the capsule by `delta`, sliding along what it hits; returns what it
    // touched. The new pose is read back with ColliderPose. Disabled: nothing.
    uint8_t MoveCharacter(ColliderHandle c, Vector3 delta);

    // ---- simulation ----
    // Advances dynamic bodies by dt, then refreshes contacts (see events()).
    void Step(float dt);
    // Contact changes found by the last Step, in order.
    const std::vector<ContactEvent>& events() const;

    // ---- queries ----
    // Nearest hit along the ray; never a collider that contains the origin.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, PhysicsRayHit& hit,
                 QueryFilter filter = {}) const;
    std::vector<ColliderHandle> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {}) const;
    bool CheckSphere(Vector3 center, float radius, QueryFilter filter = {}) const;

    size_t colliderCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
