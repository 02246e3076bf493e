#pragma once
// The world's physics: mirrors collider and body components into a
// PhysicsWorld and, at every fixed step, pushes transform changes in, steps,
// writes dynamic bodies back to their transforms and delivers trigger and
// collision handlers to the objects involved.
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

class Collider;
class Rigidbody;

class PhysicsSystem : public WorldSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    PhysicsWorld& physics() { return *physics_; }
    World& world() { return world_; }

    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* rb);
    void Unregister(Rigidbody* rb);

    // Pushes every changed transform and field into the physics world.
    void SyncTransforms();
    // Same, at most once per frame (queries call this).
    void SyncForQueries();
    void SyncCollider(Collider& c);
    void SyncBody(Rigidbody& rb);

    // One fixed step: sync, simulate, write back, deliver contacts.
    void FixedStep();

private:
    void Rehome(Collider& c);
    void WriteBack();
    void Deliver(const std::vector<ContactEvent>& events);
    PhysicsPose PoseOf(const Transform& t) const;

    World& world_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    int64_t syncedFrame_ = -1;
};

}  // namespace eng
