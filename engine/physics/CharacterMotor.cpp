// Character capsule motion: a sweep-and-slide in three passes (lift by the step
// offset, slide sideways, settle down), with a slope limit on what it may climb.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {
namespace {

constexpr float kSkin = 0.01f;  // gap kept to whatever the capsule stops against
constexpr int kMaxSlides = 4;
constexpr float kPi = 3.14159265358979f;

struct SweepHit {
    bool hit = false;
    float fraction = 1.0f;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

bool Blocks(const ColliderRec& self, const ColliderRec* other) {
    return other && other != &self && other->enabled && !other->isTrigger &&
           PhysicsWorld::Impl::EntityOf(*other) != PhysicsWorld::Impl::EntityOf(self);
}

bool ProxyMayBlock(const PhysicsWorld::Impl& w, const ColliderRec& self, const btBroadphaseProxy* proxy) {
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (obj == self.object.get()) return false;
    if (obj->getUserIndex() == kObjectCollider) return Blocks(self, w.ColliderOf(obj, -1));
    return obj->getUserIndex() == kObjectBody;
}

struct CapsuleSweep : btCollisionWorld::ClosestConvexResultCallback {
    CapsuleSweep(const PhysicsWorld::Impl& w, const ColliderRec& s, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), world(w), self(s), dir((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyMayBlock(world, self, proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (!Blocks(self, world.ColliderOf(r.m_hitCollisionObject, child))) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we move along or away from do not stop us; without this a
        // capsule touching a wall sticks to it when sliding parallel.
        if (n.dot(dir) >= -1e-3f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    const PhysicsWorld::Impl& world;
    const ColliderRec& self;
    btVector3 dir;
};

struct DownRay : btCollisionWorld::ClosestRayResultCallback {
    DownRay(const PhysicsWorld::Impl& w, const ColliderRec& s, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), world(w), self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyMayBlock(world, self, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (!Blocks(self, world.ColliderOf(r.m_collisionObject, child))) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const PhysicsWorld::Impl& world;
    const ColliderRec& self;
};

class Motor {
public:
    Motor(PhysicsWorld::Impl& w, ColliderRec& c)
        : world_(w), self_(c), cosSlope_(std::cos(std::clamp(c.slopeLimit, 0.0f, 90.0f) * kPi / 180.0f)) {}

    btVector3 Run(const btVector3& start, const btVector3& delta, bool allowLift, uint8_t& flags, bool& climbedSteep) {
        const btVector3 side(delta.x(), 0, delta.z());
        const float up = std::max<float>(delta.y(), 0);
        const float down = std::max<float>(-delta.y(), 0);
        const float lift = allowLift && side.length2() > 1e-12f ? std::max(self_.stepOffset, 0.0f) : 0.0f;

        SweepHit hit;
        btVector3 p = Advance(start, btVector3(0, lift, 0), hit);
        if (hit.hit) flags |= CollidedAbove;
        const float liftDone = p.y() - start.y();

        p = Slide(p, side, lift > 0, flags);

        // Vertical motion after the side pass: rising first and then walking
        // into the freed space would creep up slopes too steep to climb.
        const float vertical = up - liftDone - down;
        p = Advance(p, btVector3(0, vertical, 0), hit);
        if (hit.hit) flags |= vertical < 0 ? CollidedBelow : CollidedAbove;
        // A lifted move may only end higher on something no taller than the
        // step offset, and not on a face too steep to stand on.
        climbedSteep = false;
        if (liftDone > 0 && vertical < 0 && hit.hit && p.y() > start.y() + up + 1e-4f) {
            const float riseOfContact = hit.point.y() - (start.y() - HalfExtentY());
            climbedSteep =
                riseOfContact > self_.stepOffset + 1e-3f || (hit.normal.y() < cosSlope_ && SteepUnder(p, liftDone));
        }
        return p;
    }

private:
    SweepHit Sweep(const btVector3& from, const btVector3& delta) {
        SweepHit out;
        const btVector3 to = from + delta;
        CapsuleSweep cb(world_, self_, from, to);
        auto* shape = static_cast<btConvexShape*>(self_.btShape.get());
        world_.world->convexSweepTest(shape, btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), cb);
        if (!cb.hasHit()) return out;
        out.hit = true;
        out.fraction = cb.m_closestHitFraction;
        out.normal = cb.m_hitNormalWorld.normalized();
        out.point = cb.m_hitPointWorld;
        return out;
    }

    // As far along delta as it goes, a skin short of the first obstacle.
    btVector3 Advance(const btVector3& from, const btVector3& delta, SweepHit& hit) {
        hit = {};
        const float len = delta.length();
        if (len < 1e-6f) return from;
        hit = Sweep(from, delta);
        if (!hit.hit) return from + delta;
        const float travel = std::max(0.0f, hit.fraction * len - kSkin);
        return from + delta * (travel / len);
    }

    // While lifted by the step offset every side hit is a wall: what can be
    // climbed is found by the settle that follows. Without the lift, walkable
    // slopes are followed along their surface.
    btVector3 Slide(btVector3 p, btVector3 delta, bool lifted, uint8_t& flags) {
        for (int i = 0; i < kMaxSlides && delta.length2() > 1e-12f; ++i) {
            SweepHit hit;
            const btVector3 next = Advance(p, delta, hit);
            if (!hit.hit) return next;
            const float len = delta.length();
            const float moved = (next - p).length();
            btVector3 rest = delta * ((len - moved) / len);
            p = next;
            const btVector3& n = hit.normal;
            flags |= n.y() > cosSlope_ ? CollidedBelow : (n.y() < -0.7f ? CollidedAbove : CollidedSides);
            if (!lifted && n.y() >= cosSlope_) {
                rest -= n * rest.dot(n);  // walkable: follow the surface
            } else {
                // Too steep (or a wall): lose only the part that pushes into it, never climb it.
                btVector3 flat(n.x(), 0, n.z());
                if (flat.length2() < 1e-8f) break;
                flat.normalize();
                const float into = rest.dot(flat);
                if (into < 0) rest -= flat * into;
            }
            delta = rest;
        }
        return p;
    }

    float HalfExtentY() const {
        const auto* capsule = static_cast<const btCapsuleShape*>(self_.btShape.get());
        return capsule->getHalfHeight() + capsule->getRadius();
    }

    // Whether the ground straight under the capsule's centre is too steep to stand on.
    bool SteepUnder(const btVector3& centre, float extra) {
        const auto* capsule = static_cast<const btCapsuleShape*>(self_.btShape.get());
        // Deep enough to meet slopes up to about 75 degrees under a resting capsule.
        const float reach = capsule->getHalfHeight() + 4 * capsule->getRadius() + extra + 0.1f;
        const btVector3 to = centre - btVector3(0, reach, 0);
        DownRay cb(world_, self_, centre, to);
        world_.world->rayTest(centre, to, cb);
        // Nothing under the centre: a face steeper still, or a ledge over a drop.
        return !cb.hasHit() || cb.m_hitNormalWorld.normalized().y() < cosSlope_;
    }

    PhysicsWorld::Impl& world_;
    ColliderRec& self_;
    float cosSlope_;
};

}  // namespace

uint8_t PhysicsWorld::Impl::MoveCharacter(ColliderRec& c, Vector3 delta) {
    const btVector3 start = ShapeWorldTransform(c).getOrigin();
    Motor motor(*this, c);
    uint8_t flags = CollidedNone;
    bool climbedSteep = false;
    btVector3 end = motor.Run(start, ToBt(delta), true, flags, climbedSteep);
    if (climbedSteep) {
        // Lifting by the step offset let it creep up a slope it may not climb.
        flags = CollidedNone;
        end = motor.Run(start, ToBt(delta), false, flags, climbedSteep);
    }
    c.pose.position += FromBt(end - start);
    UpdateOwnObject(c);
    return flags;
}

}  // namespace eng
