/*
 * Wraps a Bullet dynamics world behind integer handles. A collider is either a child of its body's
 * compound shape or has a collision object of its own, and Attach and Detach move it in and out of
 * both. Changes to a compound mostly just mark the body dirty; Flush rebuilds such bodies before a
 * step, a character move or an applied force. Bullet holds plain pointers to shapes and objects,
 * so these must leave the world or the compound before they are freed. Step simulates, moves the
 * colliders that trail dynamic bodies and then refreshes the contact events.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {
namespace {

// Editor defaults: a little sliding friction, no bounce, slight angular drag.
constexpr float kFriction = 0.6f;
constexpr float kAngularDamping = 0.05f;

// Drops the scale, which a Bullet transform cannot hold; BuildShape and ShapeLocalTransform apply
// it instead.
btTransform ToBtTransform(const PhysicsPose& p) { return btTransform(ToBt(p.rotation.normalized()), ToBt(p.position)); }

}  // namespace

PhysicsWorld::Impl::Impl() {
    // The world keeps pointers to these four members, which must therefore outlive it.
    world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
    world->setGravity(btVector3(0, -9.81f, 0));
    // Poses are pushed (with their bounds) when they change; refreshing every
    // bound each step would also keep static geometry out of the broadphase's
    // fixed tree.
    world->setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    // Bullet's world touches whatever is still registered when it goes, so
    // everything leaves it before any object is freed.
    for (auto& [id, b] : bodies)
        if (b->rb && b->rb->isInWorld()) world->removeRigidBody(b->rb.get());
    for (auto& [id, c] : colliders)
        if (c->object && c->inWorld) world->removeCollisionObject(c->object.get());
    // Destroyed while the records still exist, so no pointer it holds has gone stale.
    world.reset();
    colliders.clear();
    bodies.clear();
}

// Returns null for an unknown or removed id. The public methods turn that into doing nothing or
// returning a default value.
ColliderRec* PhysicsWorld::Impl::Find(ColliderHandle h) const {
    auto it = colliders.find(h.id);
    return it == colliders.end() ? nullptr : it->second.get();
}

BodyRec* PhysicsWorld::Impl::Find(BodyHandle h) const {
    auto it = bodies.find(h.id);
    return it == bodies.end() ? nullptr : it->second.get();
}

// Maps a Bullet object back to its collider. The user index tells which kind of record the user
// pointer refers to. For a body, the child index selects from `children`, which RebuildBody fills
// in the same order as the compound; without a usable index the answer is clear only if there is a
// single child.
ColliderRec* PhysicsWorld::Impl::ColliderOf(const btCollisionObject* obj, int childIndex) const {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == kObjectCollider) return static_cast<ColliderRec*>(obj->getUserPointer());
    if (obj->getUserIndex() == kObjectBody) {
        auto* b = static_cast<BodyRec*>(obj->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size()))
            return b->children[size_t(childIndex)];
        if (b->children.size() == 1) return b->children[0];
    }
    return nullptr;
}

// An explicit entity wins, then the body, then the collider alone. The high bits keep the two
// fallbacks apart, so body 7 and collider 7 give different values.
uint64_t PhysicsWorld::Impl::EntityOf(const ColliderRec& c) {
    if (c.entity) return c.entity;
    if (c.body) return (uint64_t(1) << 62) | c.body->id;
    return (uint64_t(1) << 63) | c.id;
}

// Places a collider's own collision object. Its bounds are refreshed here because the world is
// told not to refresh them all at each step.
void PhysicsWorld::Impl::UpdateOwnObject(ColliderRec& c) {
    if (!c.object) return;
    c.object->setWorldTransform(ShapeWorldTransform(c));
    c.object->setInterpolationWorldTransform(c.object->getWorldTransform());
    if (c.inWorld) world->updateSingleAabb(c.object.get());
}

// Brings an enabled collider into play. Compound members wait for the next rebuild, while others
// get an object of their own that is kept and reused. The collider must not be in the world
// already, so callers detach it first or pass one that is new or was disabled.
void PhysicsWorld::Impl::Attach(ColliderRec& c) {
    if (!c.enabled) return;
    if (InCompound(c)) {
        c.body->dirty = true;
        return;
    }
    if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setUserIndex(kObjectCollider);
        c.object->setUserPointer(&c);
        c.object->setFriction(kFriction);
    }
    c.object->setCollisionShape(c.btShape.get());
    // The object may be left from an earlier attachment with another trigger or mover setting, so
    // these flags are cleared before being chosen again.
    int flags =
        c.object->getCollisionFlags() & ~(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                          btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    const bool mover = IsMover(c);
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Movers are obstacles that dynamic bodies cannot push.
    flags |= mover ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    c.object->setCollisionFlags(flags);
    // The forced variant is needed because Bullet's ordinary setter will not leave
    // DISABLE_DEACTIVATION. Movers stay awake; static objects start asleep.
    c.object->forceActivationState(mover ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Must come before the object is added, because Bullet computes its first bounds from the
    // transform it has at that moment.
    UpdateOwnObject(c);
    const int group = mover ? kGroupMover : kGroupStatic;
    // Static objects pair with movers but not with one another, which keeps level geometry from
    // filling the broadphase with useless pairs.
    const int mask = mover ? (kGroupStatic | kGroupMover) : kGroupMover;
    world->addCollisionObject(c.object.get(), group, mask);
    c.inWorld = true;
    ++treeChanges;
}

// A compound member is not taken out here: the body is marked dirty and its compound points at the
// shape until RebuildBody runs. The shape must not be freed before that.
void PhysicsWorld::Impl::Detach(ColliderRec& c) {
    if (c.object && c.inWorld) {
        world->removeCollisionObject(c.object.get());
        c.inWorld = false;
    }
    if (c.childIndex >= 0 && c.body) c.body->dirty = true;
}

void PhysicsWorld::Impl::ForgetContacts(ColliderRec& c) {
    // No exit is reported for a collider that goes away; an entity that still
    // overlaps through another collider keeps its contact.
    for (auto it = triggerContacts.begin(); it != triggerContacts.end();) {
        // Entries in which this collider is the trigger go away. Where it was the collider
        // recorded for the other side, only that link is set to 0 and the entry stays.
        if (it->first.trigger == c.id) {
            it = triggerContacts.erase(it);
            continue;
        }
        if (it->second == c.id) it->second = 0;
        ++it;
    }
}

// Builds a new compound from the body's current colliders and puts the body back into the world.
// Leaving and re-entering gives it a new broadphase entry with the right group, but drops its
// contacts, so this should run only on a real change.
void PhysicsWorld::Impl::RebuildBody(BodyRec& b) {
    b.dirty = false;
    if (b.rb && b.rb->isInWorld()) world->removeRigidBody(b.rb.get());
    auto compound = std::make_unique<btCompoundShape>();
    b.children.clear();
    for (ColliderRec* c : b.colliders) {
        // Colliders outside the compound keep -1, which other methods read as having an object of
        // their own or none.
        c->childIndex = -1;
        if (!InCompound(*c)) continue;
        c->childIndex = static_cast<int>(b.children.size());
        b.children.push_back(c);
        compound->addChildShape(c->objectToBody * ShapeLocalTransform(*c), c->btShape.get());
    }
    if (!b.rb) {
        // There is no motion state, so poses are read and written directly on the body. A new body
        // starts at the origin until AddBody places it.
        btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, compound.get());
        info.m_friction = kFriction;
        info.m_angularDamping = kAngularDamping;
        b.rb = std::make_unique<btRigidBody>(info);
        b.rb->setUserIndex(kObjectBody);
        b.rb->setUserPointer(&b);
    } else {
        b.rb->setCollisionShape(compound.get());
    }
    // The old compound is freed here, after the body has been given the new one.
    b.compound = std::move(compound);
    // Must precede addRigidBody, which looks at the static flag to decide whether to simulate the
    // body.
    ApplyBodySettings(b);
    const bool mover = b.type != BodyType::Static;
    const int group = mover ? kGroupMover : kGroupStatic;
    const int mask = mover ? (kGroupStatic | kGroupMover) : kGroupMover;
    world->addRigidBody(b.rb.get(), group, mask);
    // ApplyBodySettings sets gravity only for a body already in the world, so it is set here once
    // the body has been added.
    b.rb->setGravity(b.useGravity && b.type == BodyType::Dynamic ? world->getGravity() : btVector3(0, 0, 0));
}

// Copies type, mass, gravity and constraints onto the Bullet body. It needs the compound in place
// for the inertia, and it wakes a dynamic body or stops a static or kinematic one.
void PhysicsWorld::Impl::ApplyBodySettings(BodyRec& b) {
    btRigidBody& rb = *b.rb;
    int flags =
        rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    rb.setCollisionFlags(flags);
    // Gravity is set per body, so the world must not overwrite it with its own value.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (b.type == BodyType::Dynamic) {
        btVector3 inertia(0, 0, 0);
        // Bullet treats zero mass as immovable; the floor keeps a dynamic body dynamic.
        const float mass = std::max(b.mass, 1e-4f);
        // A body without shapes has nothing to compute inertia from and gets a tenth of its mass
        // on each axis: mass 10 gives 1.
        if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(1, 1, 1) * mass * 0.1f;
        rb.setMassProps(mass, inertia);
        rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    } else {
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.forceActivationState(b.type == BodyType::Kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
    const int k = b.constraints;
    // A factor of 0 freezes an axis and 1 leaves it free. FreezePositionX with FreezeRotationX, 2
    // | 16 = 18, gives (0, 1, 1) for both factors.
    rb.setLinearFactor(
        btVector3(k & FreezePositionX ? 0 : 1, k & FreezePositionY ? 0 : 1, k & FreezePositionZ ? 0 : 1));
    rb.setAngularFactor(
        btVector3(k & FreezeRotationX ? 0 : 1, k & FreezeRotationY ? 0 : 1, k & FreezeRotationZ ? 0 : 1));
    rb.updateInertiaTensor();
    // Bullet stores gravity as a force, mass times acceleration, so it has to be set again after
    // the mass changes.
    if (rb.isInWorld())
        rb.setGravity(b.useGravity && b.type == BodyType::Dynamic ? world->getGravity() : btVector3(0, 0, 0));
}

// Colliders with their own object are unknown to the Bullet body and stay behind when it moves, so
// they are placed again from its new transform.
void PhysicsWorld::Impl::SyncFollowers(BodyRec& b) {
    for (ColliderRec* c : b.colliders)
        if (c->object && c->inWorld) UpdateOwnObject(*c);
}

// A sleeping body does not notice that its support has vanished or changed shape, so callers use
// this after removing, disabling or reshaping a collider.
void PhysicsWorld::Impl::WakeBodies() {
    for (auto& [id, b] : bodies)
        if (b->type == BodyType::Dynamic && b->rb && !b->rb->isActive()) b->rb->activate(true);
}

// `lo` and `hi` bound the region that changed. If its top is at y 1, a sleeping body whose bounds
// start at 1.04 is still woken, because the margin reaches 1.1.
void PhysicsWorld::Impl::WakeBodiesNear(const btVector3& lo, const btVector3& hi) {
    // Touching bodies lie within the contact margins of the box, not in it.
    const btVector3 margin(0.1f, 0.1f, 0.1f);
    for (auto& [id, b] : bodies) {
        if (b->type != BodyType::Dynamic || !b->rb || b->rb->isActive()) continue;
        btVector3 bodyLo, bodyHi;
        b->rb->getAabb(bodyLo, bodyHi);
        if (TestAabbAgainstAabb2(lo - margin, hi + margin, bodyLo, bodyHi)) b->rb->activate(true);
    }
}

// Applies the rebuilds that earlier calls put off, so several changes to one body cost a single
// rebuild. Run it before anything that depends on current compounds or mass.
void PhysicsWorld::Impl::Flush() {
    for (auto& [id, b] : bodies)
        if (b->dirty) RebuildBody(*b);
    // A level loaded object by object leaves an unbalanced tree; rays pay for
    // that on every query until it is rebuilt.
    if (treeChanges > 64 && treeChanges * 8 > static_cast<int>(colliders.size())) {
        broadphase.optimize();
        treeChanges = 0;
        // Objects that stay still move into the broadphase's fixed tree during the next steps, so
        // Step optimizes once more when this count runs out.
        stepsToTreeRebuild = 2;
    }
}

// ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type, as its unique_ptr requires.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return FromBt(impl_->world->getGravity()); }

// Bodies ignore the world's gravity and hold their own, so the new value is handed to each one in
// the world.
void PhysicsWorld::SetGravity(Vector3 g) {
    impl_->world->setGravity(ToBt(g));
    for (auto& [id, b] : impl_->bodies)
        if (b->rb && b->rb->isInWorld())
            b->rb->setGravity(b->useGravity && b->type == BodyType::Dynamic ? ToBt(g) : btVector3(0, 0, 0));
}

size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }

// Without a valid body the collider becomes static geometry. The shape is built before attaching
// because Attach hands it to Bullet.
ColliderHandle PhysicsWorld::AddCollider(const ColliderDesc& d) {
    auto rec = std::make_unique<ColliderRec>();
    ColliderRec& c = *rec;
    c.id = impl_->nextId++;
    c.shape = d.shape;
    c.pose = d.pose;
    c.layer = d.layer;
    c.isTrigger = d.isTrigger;
    c.enabled = d.enabled;
    c.user = d.user;
    c.entity = d.entity;
    impl_->BuildShape(c);
    // Moving the pointer into the map leaves the record at the same address, so `c` and the user
    // pointers set on Bullet objects stay valid.
    impl_->colliders.emplace(c.id, std::move(rec));
    if (impl_->Find(d.body)) {
        // SetColliderBody attaches the collider itself, so Attach is not called again on this
        // path.
        SetColliderBody(ColliderHandle{c.id}, d.body);
    } else {
        impl_->Attach(c);
    }
    return ColliderHandle{c.id};
}

// The order matters: leave the world, forget contacts, wake what may have rested on it, rebuild
// the body without it, and only then free the record and its shape.
void PhysicsWorld::RemoveCollider(ColliderHandle h) {
    ColliderRec* c = impl_->Find(h);
    if (!c) return;
    impl_->Detach(*c);
    impl_->ForgetContacts(*c);
    impl_->WakeBodies();
    if (c->body) {
        auto& v = c->body->colliders;
        v.erase(std::remove(v.begin(), v.end(), c), v.end());
        c->body->dirty = true;
        // The compound still points at this shape until the rebuild.
        impl_->RebuildBody(*c->body);
    }
    impl_->colliders.erase(h.id);
}

bool PhysicsWorld::Valid(ColliderHandle c) const { return impl_->Find(c) != nullptr; }

void PhysicsWorld::SetColliderPose(ColliderHandle h, const PhysicsPose& pose) {
    ColliderRec* c = impl_->Find(h);
    if (!c) return;
    const bool rescaled = !(pose.scale == c->pose.scale);
    c->pose = pose;
    // c->pose is already updated at this point, because BuildShape reads the new scale from it.
    if (rescaled) SetColliderShape(h, c->shape);  // scale is baked into the shape
    if (c->body) {
        // The new pose in the body's frame. A shift under about 1e-5 units with the same rotation
        // counts as unchanged; the dot product is taken as an absolute value because q and -q
        // describe one rotation.
        const btTransform offset = c->body->rb->getWorldTransform().inverse() * ToBtTransform(pose);
        // A body's own step moves its colliders' objects too; rebuilding the
        // compound for that would drop its resting contacts every step.
        if ((offset.getOrigin() - c->objectToBody.getOrigin()).length2() < 1e-10f &&
            std::fabs(std::fabs(offset.getRotation().dot(c->objectToBody.getRotation())) - 1.0f) < 1e-6f)
            return;
        c->objectToBody = offset;
        // A compound child has its offset baked into the compound and needs a rebuild, while a
        // collider with its own object can simply be moved.
        if (c->childIndex >= 0) c->body->dirty = true;
        else impl_->UpdateOwnObject(*c);
        return;
    }
    if (c->character || !c->object || !c->object->getCollisionShape()) {
        impl_->UpdateOwnObject(*c);
        return;
    }
    // A moving platform or door wakes what rested on it, where it was or now is.
    btVector3 fromLo, fromHi, toLo, toHi;
    // Bounds are taken before and after the move and merged. A door that goes from x 0..1 to 3..4
    // wakes sleeping bodies anywhere in 0..4.
    c->object->getCollisionShape()->getAabb(c->object->getWorldTransform(), fromLo, fromHi);
    impl_->UpdateOwnObject(*c);
    c->object->getCollisionShape()->getAabb(c->object->getWorldTransform(), toLo, toHi);
    fromLo.setMin(toLo);
    fromHi.setMax(toHi);
    impl_->WakeBodiesNear(fromLo, fromHi);
}

// On a body the pose is derived from the body's present transform, as the stored one goes stale
// once the simulation moves it. The scale still comes from the stored pose.
PhysicsPose PhysicsWorld::ColliderPose(ColliderHandle h) const {
    ColliderRec* c = impl_->Find(h);
    if (!c) return {};
    if (!c->body) return c->pose;
    const btTransform t = c->body->rb->getWorldTransform() * c->objectToBody;
    return {FromBt(t.getOrigin()), FromBt(t.getRotation()), c->pose.scale};
}

void PhysicsWorld::SetColliderShape(ColliderHandle h, const ShapeDesc& shape) {
    ColliderRec* c = impl_->Find(h);
    if (!c) return;
    // Leave the world first: the old shape is freed by the rebuild.
    const bool wasIn = c->inWorld;
    impl_->Detach(*c);
    if (c->body && c->childIndex >= 0) {
        // Drop the compound's pointer to the old shape before freeing it.
        c->childIndex = -1;
        // The rebuild runs with the collider switched off so that the new compound is made without
        // it; the real flag is restored right after.
        const bool keep = c->enabled;
        c->enabled = false;
        impl_->RebuildBody(*c->body);
        c->enabled = keep;
    }
    c->shape = shape;
    impl_->BuildShape(*c);
    impl_->WakeBodies();
    if (c->body) c->body->dirty = true;
    // A collider without a body returns only if it was in the world before. On a body Attach is
    // called regardless and itself turns away disabled colliders.
    if (wasIn || c->body) impl_->Attach(*c);
}

// Bullet's groups separate only static from moving objects, so a new layer needs no reattachment.
void PhysicsWorld::SetColliderLayer(ColliderHandle h, int layer) {
    if (ColliderRec* c = impl_->Find(h)) c->layer = layer;
}

void PhysicsWorld::SetColliderTrigger(ColliderHandle h, bool isTrigger) {
    ColliderRec* c = impl_->Find(h);
    if (!c || c->isTrigger == isTrigger || c->character) return;
    // The collider leaves under the old flag and returns under the new one, since Attach picks the
    // collision flags from it. Held contacts are dropped because they were recorded for its former
    // role.
    impl_->Detach(*c);
    impl_->ForgetContacts(*c);
    c->isTrigger = isTrigger;
    impl_->Attach(*c);
}

void PhysicsWorld::SetColliderEnabled(ColliderHandle h, bool enabled) {
    ColliderRec* c = impl_->Find(h);
    if (!c || c->enabled == enabled) return;
    if (!enabled) {
        impl_->Detach(*c);
        impl_->ForgetContacts(*c);
        impl_->WakeBodies();
        // Disabling drops held contacts without reporting an exit.
        c->enabled = false;
        if (c->body) c->body->dirty = true;
        return;
    }
    // Must be set before Attach, which ignores disabled colliders.
    c->enabled = true;
    impl_->Attach(*c);
}

bool PhysicsWorld::ColliderEnabled(ColliderHandle h) const {
    ColliderRec* c = impl_->Find(h);
    return c && c->enabled;
}

void PhysicsWorld::SetColliderEntity(ColliderHandle h, uint64_t entity) {
    if (ColliderRec* c = impl_->Find(h)) c->entity = entity;
}

void* PhysicsWorld::ColliderUser(ColliderHandle h) const {
    ColliderRec* c = impl_->Find(h);
    return c ? c->user : nullptr;
}

// Moves a collider to another body, or to none, without changing where it stands in the world.
// Characters are refused.
void PhysicsWorld::SetColliderBody(ColliderHandle h, BodyHandle bh) {
    ColliderRec* c = impl_->Find(h);
    if (!c || c->character) return;
    BodyRec* b = impl_->Find(bh);
    if (c->body == b) return;
    // Read before anything changes, because the pose of a collider on a body depends on the body
    // it is about to leave.
    const PhysicsPose world = ColliderPose(h);
    impl_->Detach(*c);
    impl_->ForgetContacts(*c);
    if (c->body) {
        auto& v = c->body->colliders;
        v.erase(std::remove(v.begin(), v.end(), c), v.end());
        c->childIndex = -1;
        // Rebuilt at once rather than marked dirty, so the old body's compound holds no pointer to
        // a shape it no longer owns.
        impl_->RebuildBody(*c->body);
    }
    c->body = b;
    c->pose = world;
    if (b) {
        if (!b->rb) impl_->RebuildBody(*b);
        b->colliders.push_back(c);
        // The collider's pose as seen from the body. With an unrotated body at (10, 0, 0) and a
        // collider at (10, 2, 0), the offset is (0, 2, 0).
        c->objectToBody = b->rb->getWorldTransform().inverse() * ToBtTransform(world);
        b->dirty = true;
    }
    impl_->Attach(*c);
}

// ---- bodies ----

BodyHandle PhysicsWorld::AddBody(const BodyDesc& d) {
    auto rec = std::make_unique<BodyRec>();
    BodyRec& b = *rec;
    b.id = impl_->nextId++;
    b.type = d.type;
    b.mass = d.mass;
    b.useGravity = d.useGravity;
    b.constraints = d.constraints;
    b.user = d.user;
    // Kept only to be returned by BodyPose; collider shapes take their scale from their own poses.
    b.scale = d.pose.scale;
    impl_->bodies.emplace(b.id, std::move(rec));
    impl_->RebuildBody(b);
    // RebuildBody has just added the body at the origin, so both transforms and the bounds are
    // corrected here.
    b.rb->setWorldTransform(ToBtTransform(d.pose));
    b.rb->setInterpolationWorldTransform(b.rb->getWorldTransform());
    impl_->world->updateSingleAabb(b.rb.get());
    return BodyHandle{b.id};
}

void PhysicsWorld::RemoveBody(BodyHandle h) {
    BodyRec* b = impl_->Find(h);
    if (!b) return;
    // A copy, because SetColliderBody erases from b->colliders while the loop runs. The colliders
    // stay behind as static geometry where they are.
    const std::vector<ColliderRec*> attached = b->colliders;
    for (ColliderRec* c : attached) SetColliderBody(ColliderHandle{c->id}, BodyHandle{});
    if (b->rb && b->rb->isInWorld()) impl_->world->removeRigidBody(b->rb.get());
    impl_->bodies.erase(h.id);
}

bool PhysicsWorld::Valid(BodyHandle b) const { return impl_->Find(b) != nullptr; }

void PhysicsWorld::SetBodyType(BodyHandle h, BodyType type) {
    BodyRec* b = impl_->Find(h);
    if (!b || b->type == type) return;
    // Only a change to or from Static counts: kinematic and dynamic bodies share the mover group,
    // so their followers need no reattachment.
    const bool moverChange = (b->type == BodyType::Static) != (type == BodyType::Static);
    // Stored before the colliders are attached again, so that they take on the new kind.
    b->type = type;
    if (moverChange) {
        // Broadphase groups and follower flags change with it.
        for (ColliderRec* c : b->colliders) {
            impl_->Detach(*c);
            impl_->Attach(*c);
        }
    }
    impl_->RebuildBody(*b);
}

BodyType PhysicsWorld::GetBodyType(BodyHandle h) const {
    BodyRec* b = impl_->Find(h);
    return b ? b->type : BodyType::Static;
}

void PhysicsWorld::SetBodyMass(BodyHandle h, float mass) {
    BodyRec* b = impl_->Find(h);
    // This early return matters to callers that sync on every step: ApplyBodySettings wakes a
    // dynamic body, which would then never fall asleep.
    if (!b || b->mass == mass) return;
    b->mass = mass;
    impl_->ApplyBodySettings(*b);
}

void PhysicsWorld::SetBodyGravity(BodyHandle h, bool useGravity) {
    BodyRec* b = impl_->Find(h);
    if (!b || b->useGravity == useGravity) return;
    b->useGravity = useGravity;
    impl_->ApplyBodySettings(*b);
}

void PhysicsWorld::SetBodyConstraints(BodyHandle h, int constraints) {
    BodyRec* b = impl_->Find(h);
    if (!b || b->constraints == constraints) return;
    b->constraints = constraints;
    impl_->ApplyBodySettings(*b);
}

// Teleports the body and keeps a dynamic one's velocity. Setting the interpolation transform as
// well makes Bullet see a jump instead of motion between two poses.
void PhysicsWorld::SetBodyPose(BodyHandle h, const PhysicsPose& pose) {
    BodyRec* b = impl_->Find(h);
    if (!b) return;
    b->rb->setWorldTransform(ToBtTransform(pose));
    b->rb->setInterpolationWorldTransform(b->rb->getWorldTransform());
    if (b->rb->isInWorld()) impl_->world->updateSingleAabb(b->rb.get());
    if (b->type == BodyType::Dynamic) b->rb->activate(true);
    if (!(pose.scale == b->scale)) b->scale = pose.scale;
    // Compound children move with the body, but colliders with their own object have to be brought
    // along.
    impl_->SyncFollowers(*b);
}

bool PhysicsWorld::BodyAsleep(BodyHandle h) const {
    const BodyRec* b = impl_->Find(h);
    return b && b->rb && b->type == BodyType::Dynamic && !b->rb->isActive();
}

PhysicsPose PhysicsWorld::BodyPose(BodyHandle h) const {
    BodyRec* b = impl_->Find(h);
    if (!b) return {};
    const btTransform& t = b->rb->getWorldTransform();
    return {FromBt(t.getOrigin()), FromBt(t.getRotation()), b->scale};
}

Vector3 PhysicsWorld::BodyVelocity(BodyHandle h) const {
    BodyRec* b = impl_->Find(h);
    return b ? FromBt(b->rb->getLinearVelocity()) : Vector3{};
}

void PhysicsWorld::SetBodyVelocity(BodyHandle h, Vector3 v) {
    BodyRec* b = impl_->Find(h);
    if (!b || b->type != BodyType::Dynamic) return;
    // Multiplying by the factor drops frozen axes: (3, 2, 0) with FreezePositionX becomes (0, 2,
    // 0).
    b->rb->setLinearVelocity(ToBt(v) * b->rb->getLinearFactor());
    b->rb->activate(true);
}

Vector3 PhysicsWorld::BodyAngularVelocity(BodyHandle h) const {
    BodyRec* b = impl_->Find(h);
    return b ? FromBt(b->rb->getAngularVelocity()) : Vector3{};
}

void PhysicsWorld::SetBodyAngularVelocity(BodyHandle h, Vector3 w) {
    BodyRec* b = impl_->Find(h);
    if (!b || b->type != BodyType::Dynamic) return;
    b->rb->setAngularVelocity(ToBt(w) * b->rb->getAngularFactor());
    b->rb->activate(true);
}

// With mass 2 and f (0, 10, 0), Impulse adds 5 to the velocity at once and VelocityChange adds 10,
// whereas Force accelerates by 5 and Acceleration by 10 over the next step. Bodies that are not
// dynamic ignore the call.
void PhysicsWorld::AddBodyForce(BodyHandle h, Vector3 f, ForceMode mode) {
    BodyRec* b = impl_->Find(h);
    if (!b || b->type != BodyType::Dynamic) return;
    impl_->Flush();  // mass and shape must be current
    btRigidBody& rb = *b->rb;
    const btVector3 v = ToBt(f);
    switch (mode) {
        case ForceMode::Impulse: rb.applyCentralImpulse(v); break;
        case ForceMode::VelocityChange: rb.setLinearVelocity(rb.getLinearVelocity() + v * rb.getLinearFactor()); break;
        case ForceMode::Force: rb.applyCentralForce(v); break;
        // Uses the same mass floor as ApplyBodySettings, so the mass cancels out.
        case ForceMode::Acceleration: rb.applyCentralForce(v * std::max(b->mass, 1e-4f)); break;
    }
    rb.activate(true);
}

void* PhysicsWorld::BodyUser(BodyHandle h) const {
    BodyRec* b = impl_->Find(h);
    return b ? b->user : nullptr;
}

// ---- characters ----

ColliderHandle PhysicsWorld::AddCharacter(const CharacterDesc& d) {
    auto rec = std::make_unique<ColliderRec>();
    ColliderRec& c = *rec;
    c.id = impl_->nextId++;
    // A character is a collider record with a capsule shape, so it shares handles and most
    // collider calls. This flag keeps it upright, off bodies and from becoming a trigger.
    c.character = true;
    c.shape.type = ShapeType::Capsule;
    c.shape.center = d.center;
    c.shape.radius = d.radius;
    c.shape.height = d.height;
    c.pose = d.pose;
    c.layer = d.layer;
    c.enabled = d.enabled;
    c.user = d.user;
    c.entity = d.entity;
    c.slopeLimit = d.slopeLimit;
    c.stepOffset = d.stepOffset;
    impl_->BuildShape(c);
    impl_->colliders.emplace(c.id, std::move(rec));
    impl_->Attach(c);
    return ColliderHandle{c.id};
}

void PhysicsWorld::SetCharacterShape(ColliderHandle h, Vector3 center, float radius, float height) {
    ColliderRec* c = impl_->Find(h);
    if (!c || !c->character) return;
    ShapeDesc s = c->shape;
    s.center = center;
    s.radius = radius;
    s.height = height;
    // The caller passes these values on every sync; comparing first avoids a rebuild that would
    // wake all sleeping bodies.
    if (s == c->shape) return;
    SetColliderShape(h, s);
}

void PhysicsWorld::SetCharacterLimits(ColliderHandle h, float slopeLimitDegrees, float stepOffset) {
    ColliderRec* c = impl_->Find(h);
    if (!c || !c->character) return;
    c->slopeLimit = slopeLimitDegrees;
    c->stepOffset = stepOffset;
}

uint8_t PhysicsWorld::MoveCharacter(ColliderHandle h, Vector3 delta) {
    ColliderRec* c = impl_->Find(h);
    if (!c || !c->character || !c->enabled) return CollidedNone;
    // Pending rebuilds are applied first, so the move meets bodies in their current shape.
    impl_->Flush();
    return impl_->MoveCharacter(*c, delta);
}

// ---- simulation ----

void PhysicsWorld::Step(float dt) {
    impl_->Flush();
    // Cleared even when dt is 0, so the list holds the events of the latest call alone.
    impl_->events.clear();
    // With no time to simulate the bodies stay put, but contacts are still refreshed below.
    if (dt > 0) {
        // One step of exactly dt: the caller owns the fixed clock.
        impl_->world->stepSimulation(dt, 0, dt);
        // Counts down the second tree rebuild that Flush asked for, so it falls after the second
        // simulated step.
        if (impl_->stepsToTreeRebuild > 0 && --impl_->stepsToTreeRebuild == 0) impl_->broadphase.optimize();
        for (auto& [id, b] : impl_->bodies)
            if (b->type == BodyType::Dynamic) impl_->SyncFollowers(*b);
    }
    // Comes last, once the followers of dynamic bodies stand at their new places.
    impl_->RefreshContacts();
}

// A reference to the live list; copy it if it must survive the next Step.
const std::vector<ContactEvent>& PhysicsWorld::events() const { return impl_->events; }

}  // namespace eng
