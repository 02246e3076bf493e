/*
 * Mirrors collider and rigid body components into a PhysicsWorld and carries the results back.
 * Registering a component creates its counterpart, stores the handle on the component and records
 * what was last applied. From then on the sync methods compare transform stamps and applied values
 * to find what to push. A fixed step syncs, simulates, writes dynamic poses back and then runs
 * contact handlers, in that order. Handlers may change or destroy objects, so delivery works on a
 * list of references prepared before the first handler runs.
 */
#include "engine/physics/PhysicsSystem.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

// The owning object's address serves as the id, so colliders under one body, or on one object
// without a body, count as a single participant in contacts.
uint64_t EntityId(const Collider& c, const Rigidbody* rb) {
    return reinterpret_cast<uintptr_t>(rb ? rb->gameObject() : c.gameObject());
}

// A body without a handle counts as no body. That lets colliders register before their body, and
// keeps a body that is being unregistered from being picked again.
Rigidbody* ResolveBody(const Collider& c) {
    if (c.isCharacter()) return nullptr;
    Rigidbody* rb = c.gameObject()->GetComponentInParent<Rigidbody>();
    return rb && rb->isActiveAndEnabled() && rb->handle() ? rb : nullptr;
}

// A body on a character's object (the drone) is carried by the controller's
// moves: simulating it would drag the object away from where Move put it.
BodyType DesiredType(const Rigidbody& rb) {
    if (rb.isKinematic || rb.gameObject()->GetComponent<CharacterController>()) return BodyType::Kinematic;
    return BodyType::Dynamic;
}

bool Participating(const Collider& c) {
    return c.isActiveAndEnabled() && c.handle() && !c.gameObject()->pendingDestroy();
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : world_(world), physics_(std::make_unique<PhysicsWorld>()) {
    world_.AddPhaseHook(Phase::FixedStep, HookOrder::kPhysics, [this] { FixedStep(); });
}

// Components may outlive the system; clearing their handles makes them read as unregistered.
PhysicsSystem::~PhysicsSystem() {
    for (Collider* c : colliders_) c->handle_ = {};
    for (Rigidbody* rb : bodies_) rb->handle_ = {};
}

PhysicsPose PhysicsSystem::PoseOf(const Transform& t) const { return {t.position(), t.rotation(), t.lossyScale()}; }

// Does nothing for a collider that already has a handle. The applied values and the stamp saved at
// the end are the baseline SyncCollider compares against, so they must match what was just handed
// to the physics world.
void PhysicsSystem::Register(Collider* c) {
    if (c->handle_) return;
    Rigidbody* rb = ResolveBody(*c);
    const Transform& t = *c->transform();
    const PhysicsPose pose = PoseOf(t);
    if (c->isCharacter()) {
        auto* cc = static_cast<CharacterController*>(c);
        CharacterDesc d;
        d.pose = pose;
        d.center = cc->center;
        d.radius = cc->radius;
        d.height = cc->height;
        d.slopeLimit = cc->slopeLimit;
        d.stepOffset = cc->stepOffset;
        d.layer = c->gameObject()->layer;
        d.user = c;
        d.entity = EntityId(*c, nullptr);
        c->handle_ = physics_->AddCharacter(d);
    } else {
        ColliderDesc d;
        d.shape = c->Shape();
        d.pose = pose;
        d.layer = c->gameObject()->layer;
        d.isTrigger = c->isTrigger;
        d.user = c;
        d.entity = EntityId(*c, rb);
        d.body = rb ? rb->handle_ : BodyHandle{};
        c->handle_ = physics_->AddCollider(d);
        c->appliedShape_ = d.shape;
    }
    c->body_ = rb;
    c->appliedTrigger_ = c->isTrigger;
    c->appliedLayer_ = c->gameObject()->layer;
    c->stamp_ = t.changeStamp();
    // slot_ is the collider's index in colliders_, taken before the push. Unregister relies on it
    // to avoid a search.
    c->slot_ = static_cast<int32_t>(colliders_.size());
    colliders_.push_back(c);
}

void PhysicsSystem::Unregister(Collider* c) {
    if (!c->handle_) return;
    physics_->RemoveCollider(c->handle_);
    c->handle_ = {};
    c->body_ = nullptr;
    // Swap-remove keeps unregistering cheap in big levels.
    Collider* last = colliders_.back();
    // With A, B, C in the list, removing A puts C in slot 0 and leaves C, B. The order of the list
    // is therefore not stable.
    colliders_[size_t(c->slot_)] = last;
    last->slot_ = c->slot_;
    colliders_.pop_back();
    // Comes after the slot update above, because the last collider may be c itself.
    c->slot_ = -1;
}

void PhysicsSystem::Register(Rigidbody* rb) {
    if (rb->handle_) return;
    BodyDesc d;
    d.type = DesiredType(*rb);
    d.pose = PoseOf(*rb->transform());
    d.mass = rb->mass;
    d.useGravity = rb->useGravity;
    d.constraints = rb->constraints;
    d.user = rb;
    // The handle must be set before the loop below, since ResolveBody passes over bodies without
    // one.
    rb->handle_ = physics_->AddBody(d);
    rb->stamp_ = rb->transform()->changeStamp();
    rb->slot_ = static_cast<int32_t>(bodies_.size());
    bodies_.push_back(rb);
    // Colliders that went live before the body did (earlier on the object, or below it).
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(true))
        if (c->handle_) Rehome(*c);
}

void PhysicsSystem::Unregister(Rigidbody* rb) {
    if (!rb->handle_) return;
    // Gathered first, because the loop further down changes body_, the field this search depends
    // on.
    std::vector<Collider*> carried;
    for (Collider* c : colliders_)
        if (c->body_ == rb) carried.push_back(c);
    // Removing the body leaves its colliders in the physics world as static geometry at their
    // present poses.
    physics_->RemoveBody(rb->handle_);
    // Cleared before Rehome runs, so ResolveBody cannot hand the colliders back to this body.
    rb->handle_ = {};
    Rigidbody* last = bodies_.back();
    bodies_[size_t(rb->slot_)] = last;
    last->slot_ = rb->slot_;
    bodies_.pop_back();
    rb->slot_ = -1;
    for (Collider* c : carried) {
        c->body_ = nullptr;
        // Set here because Rehome returns early when no other body takes the collider, which would
        // leave the entity of the departed body in place.
        physics_->SetColliderEntity(c->handle_, EntityId(*c, nullptr));
        Rehome(*c);
    }
}

// Moves a collider to the body it should now belong to. The world pose is kept and current
// contacts are forgotten, so an unchanged body returns early.
void PhysicsSystem::Rehome(Collider& c) {
    Rigidbody* rb = ResolveBody(c);
    if (rb == c.body_) return;
    physics_->SetColliderBody(c.handle_, rb ? rb->handle_ : BodyHandle{});
    physics_->SetColliderEntity(c.handle_, EntityId(c, rb));
    c.body_ = rb;
}

// The four setters return early when their value is unchanged, so they can be called on every
// sync. The pose is pushed only when the transform's stamp differs from the one last seen.
void PhysicsSystem::SyncBody(Rigidbody& rb) {
    if (!rb.handle_) return;
    physics_->SetBodyType(rb.handle_, DesiredType(rb));
    physics_->SetBodyMass(rb.handle_, rb.mass);
    physics_->SetBodyGravity(rb.handle_, rb.useGravity);
    physics_->SetBodyConstraints(rb.handle_, rb.constraints);
    const Transform& t = *rb.transform();
    if (t.changeStamp() != rb.stamp_) {
        physics_->SetBodyPose(rb.handle_, PoseOf(t));
        rb.stamp_ = t.changeStamp();
    }
}

void PhysicsSystem::SyncCollider(Collider& c) {
    if (!c.handle_) return;
    if (c.isCharacter()) {
        auto& cc = static_cast<CharacterController&>(c);
        physics_->SetCharacterShape(c.handle_, cc.center, cc.radius, cc.height);
        physics_->SetCharacterLimits(c.handle_, cc.slopeLimit, cc.stepOffset);
    } else {
        const ShapeDesc shape = c.Shape();
        // Rebuilding a shape is costly and wakes sleeping bodies, hence the comparison. Meshes
        // compare by pointer, so a changed mesh has to arrive as a new TriangleMeshData.
        if (!(shape == c.appliedShape_)) {
            physics_->SetColliderShape(c.handle_, shape);
            c.appliedShape_ = shape;
        }
        if (c.isTrigger != c.appliedTrigger_) {
            physics_->SetColliderTrigger(c.handle_, c.isTrigger);
            c.appliedTrigger_ = c.isTrigger;
        }
    }
    if (c.gameObject()->layer != c.appliedLayer_) {
        physics_->SetColliderLayer(c.handle_, c.gameObject()->layer);
        c.appliedLayer_ = c.gameObject()->layer;
    }
    const Transform& t = *c.transform();
    // A collider on a simulated body's own object gets here after WriteBack moved that transform.
    // SetColliderPose then finds the offset from the body unchanged and leaves the compound alone.
    if (t.changeStamp() != c.stamp_) {
        physics_->SetColliderPose(c.handle_, PoseOf(t));
        c.stamp_ = t.changeStamp();
    }
}

void PhysicsSystem::SyncTransforms() {
    // Bodies first: colliders on them are placed relative to the body's pose.
    for (Rigidbody* rb : bodies_) SyncBody(*rb);
    for (Collider* c : colliders_) SyncCollider(*c);
    // Also set by the sync in FixedStep, so a query later in the same frame does not sync again.
    syncedFrame_ = world_.clock().frameCount;
}

void PhysicsSystem::SyncForQueries() {
    if (world_.clock().frameCount != syncedFrame_) SyncTransforms();
}

void PhysicsSystem::FixedStep() {
    SyncTransforms();
    physics_->Step(world_.clock().fixedDeltaTime);
    WriteBack();
    // Copied, because events() returns a reference to the list that the next Step clears, and
    // handlers run while this one is being read.
    const std::vector<ContactEvent> events = physics_->events();
    Deliver(events);
}

void PhysicsSystem::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        // The second test also skips bodies that DesiredType made kinematic for a character
        // controller, whose isKinematic may be false.
        if (rb->isKinematic || physics_->GetBodyType(rb->handle_) != BodyType::Dynamic) continue;
        const PhysicsPose pose = physics_->BodyPose(rb->handle_);
        Transform& t = *rb->transform();
        // A body at rest leaves its transform, and so its stamp, untouched.
        if (t.position() == pose.position && t.rotation() == pose.rotation) continue;
        t.SetPositionAndRotation(pose.position, pose.rotation);
        // Taking over the new stamp stops the next SyncBody from treating this write as an outside
        // move, which would push the pose back and wake the body.
        rb->stamp_ = t.changeStamp();
    }
}

namespace {

// Events carry plain pointers; the references held here read as null once a handler has destroyed
// the collider.
struct PendingContact {
    ContactKind kind;
    Ref<Collider> a, b;
    Vector3 point, normal, relativeVelocity;
};

// `collision` is read for CollisionEnter alone and is null for the trigger kinds.
void Notify(Component& target, ContactKind kind, Collider& other, Collision* collision) {
    switch (kind) {
        case ContactKind::TriggerEnter: target.OnTriggerEnter(other); break;
        case ContactKind::TriggerStay: target.OnTriggerStay(other); break;
        case ContactKind::TriggerExit: target.OnTriggerExit(other); break;
        case ContactKind::CollisionEnter: target.OnCollisionEnter(*collision); break;
    }
}

// Every component of self's object, then of its rigid body's object when that
// is another one, hears about `other`. Handlers may deactivate or destroy
// anything, so each call re-checks that both sides still stand.
void DeliverSide(ContactKind kind, const Ref<Collider>& self, const Ref<Collider>& other, Collision* collision) {
    if (!self || !other) return;
    Rigidbody* rb = self->attachedRigidbody();
    Ref<GameObject> targets[2] = {
        Ref<GameObject>(self->gameObject()),
        Ref<GameObject>(rb && rb->gameObject() != self->gameObject() ? rb->gameObject() : nullptr)};
    for (const Ref<GameObject>& target : targets) {
        // Goes by index and reads the size again on each pass, because a handler may add or remove
        // components and invalidate an iterator.
        for (size_t i = 0;; ++i) {
            GameObject* g = target.get();
            if (!g || !g->activeInHierarchy() || g->pendingDestroy() || !self || !other) break;
            if (i >= g->components().size()) break;
            Component* comp = g->components()[i].get();
            if (!comp->alive()) continue;
            Notify(*comp, kind, *other, collision);
        }
    }
}

}  // namespace

void PhysicsSystem::Deliver(const std::vector<ContactEvent>& events) {
    // The whole list is turned into references before any handler runs, while the user pointers
    // still refer to live colliders.
    std::vector<PendingContact> pending;
    pending.reserve(events.size());
    for (const ContactEvent& e : events)
        pending.push_back({e.kind, Ref<Collider>(static_cast<Collider*>(e.userA)),
                           Ref<Collider>(static_cast<Collider*>(e.userB)), e.point, e.normal, e.relativeVelocity});
    for (const PendingContact& p : pending) {
        // A collider switched off or moved out of play by an earlier handler gets nothing more.
        if (!p.a || !p.b || !Participating(*p.a) || !Participating(*p.b)) continue;
        if (p.kind == ContactKind::CollisionEnter) {
            Collision forA{p.b.get(), p.point, p.normal, p.relativeVelocity};
            // The event's normal points from b towards a, so b's copy is reversed. If a rests on b
            // with normal (0, 1, 0), b receives (0, -1, 0), and the relative velocity flips in the
            // same way.
            Collision forB{p.a.get(), p.point, -p.normal, -p.relativeVelocity};
            DeliverSide(p.kind, p.a, p.b, &forA);
            DeliverSide(p.kind, p.b, p.a, &forB);
        } else {
            DeliverSide(p.kind, p.a, p.b, nullptr);
            DeliverSide(p.kind, p.b, p.a, nullptr);
        }
    }
}

}  // namespace eng
