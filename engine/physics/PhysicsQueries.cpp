// Scene queries: nearest-hit rays and sphere overlaps.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {
namespace {

// Caps the ray so that an infinite maxDistance still gives a finite end point.
constexpr float kLongestRay = 1e5f;

// Bit n of the mask stands for layer n: layer 3 with mask 8 gives 8 >> 3 = 1 and passes. The
// unsigned cast keeps a negative mask from shifting in sign bits, and & 31 keeps the shift within
// the width of the mask.
bool Accepts(const ColliderRec& c, const QueryFilter& f) {
    return c.enabled && ((static_cast<unsigned>(f.layerMask) >> (c.layer & 31)) & 1u) &&
           (f.hitTriggers || !c.isTrigger);
}

bool ProxyMayMatch(const PhysicsWorld::Impl& w, const btBroadphaseProxy* proxy, const QueryFilter& f) {
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (obj->getUserIndex() == kObjectCollider) return Accepts(*w.ColliderOf(obj, -1), f);
    return obj->getUserIndex() == kObjectBody;  // children are checked one by one
}

// Level geometry is mostly boxes: those are tested here exactly (a slab test,
// far cheaper than Bullet's general convex cast); everything else goes to Bullet.
struct BoxRayHit {
    // Valid fractions lie between 0 and 1, so 2 loses to the first box that is hit.
    float fraction = 2.0f;
    btVector3 normal{0, 0, 0};
    ColliderRec* collider = nullptr;
};

// Entry fraction of the segment from->to into the box, or false when it misses
// or starts inside.
bool RayIntoBox(const btTransform& box, const btVector3& half, const btVector3& from, const btVector3& to,
                float& fraction, btVector3& normal) {
    // Works in the box's own frame, where its faces line up with the axes. The transposed basis
    // undoes the rotation, and d needs no translation because it is a difference.
    const btVector3 o = box.invXform(from);
    const btVector3 d = box.getBasis().transpose() * (to - from);
    float enter = -1.0f, exit = 1.0f;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // The segment runs parallel to this pair of faces: it either stays between them, and the
        // axis sets no limit, or can never enter.
        if (std::fabs(d[i]) < 1e-9f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        // Example: half extent 1 and a segment from x = -5 to 5 give d = 10, t1 = 0.4 and t2 =
        // 0.6, so it enters at 0.4 through the negative face and the normal points to -x.
        float t1 = (-half[i] - o[i]) / d[i];
        float t2 = (half[i] - o[i]) / d[i];
        float s = -1;
        // Travelling in the negative direction meets the positive face first, so the times swap
        // and the normal flips.
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            sign = s;
        }
        exit = std::min(exit, t2);
        // The latest entry comes after the earliest exit, so the segment is never inside all three
        // slabs at once.
        if (enter > exit) return false;
    }
    // From x = 0 to 10 with half extent 1, t1 is -0.1: the entry lies behind the start, so a ray
    // starting inside reports no hit.
    if (axis < 0 || enter < 0 || enter > 1) return false;  // starts inside, or beyond reach
    btVector3 n(0, 0, 0);
    n[axis] = sign;
    fraction = enter;
    normal = box.getBasis() * n;
    return true;
}

// Keeps two candidates for the nearest hit: standalone boxes are solved during filtering and
// stored in box, while everything else passes through Bullet into hit. Raycast compares the two at
// the end.
struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
    NearestRay(const PhysicsWorld::Impl& w, const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestRayResultCallback(from, to), world(w), filter(f) {}

    // Returning false for a box keeps Bullet from testing it again, even when it was hit. Bullet's
    // method is const, which is why box is mutable.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ProxyMayMatch(world, proxy, filter)) return false;
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj->getUserIndex() != kObjectCollider) return true;
        ColliderRec* c = world.ColliderOf(obj, -1);
        if (c->shape.type != ShapeType::Box) return true;
        float fraction;
        btVector3 normal;
        // The margin is included so that the slab test sees the full size of the box.
        const auto* shape = static_cast<const btBoxShape*>(c->btShape.get());
        if (RayIntoBox(obj->getWorldTransform(), shape->getHalfExtentsWithMargin(), m_rayFromWorld, m_rayToWorld,
                       fraction, normal) &&
            fraction < box.fraction)
            box = {fraction, normal, c};
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* c = world.ColliderOf(r.m_collisionObject, child);
        // Returning the current closest fraction leaves the ray at its present length, so a
        // rejected collider does not hide those behind it.
        if (!c || !Accepts(*c, filter)) return m_closestHitFraction;
        // A ray that starts inside a collider (the pawn's own capsules) never reports it.
        if (world.ContainsPoint(*c, m_rayFromWorld)) return m_closestHitFraction;
        hit = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    const PhysicsWorld::Impl& world;
    QueryFilter filter;
    ColliderRec* hit = nullptr;
    mutable BoxRayHit box;
};

struct SphereOverlap : btCollisionWorld::ContactResultCallback {
    SphereOverlap(const PhysicsWorld::Impl& w, const btCollisionObject& p, QueryFilter f)
        : world(w), probe(p), filter(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyMayMatch(world, proxy, filter); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Bullet may hand over the probe on either side, so the other object and its child index
        // must be picked together.
        const bool firstIsProbe = w0->getCollisionObject() == &probe;
        const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
        ColliderRec* c = world.ColliderOf(other->getCollisionObject(), firstIsProbe ? i1 : i0);
        // A positive distance means a gap, so only touching or overlapping colliders count.
        if (!c || !Accepts(*c, filter) || cp.getDistance() > 0) return 0;
        // One collider can yield several contact points but is listed once.
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }

    const PhysicsWorld::Impl& world;
    const btCollisionObject& probe;
    QueryFilter filter;
    std::vector<ColliderRec*> found;
};

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, PhysicsRayHit& hit,
                           QueryFilter filter) const {
    // Pending changes are applied before the query looks at the world; OverlapSphere does the
    // same.
    impl_->Flush();
    const Vector3 dir = direction.normalized();
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // distances.
    if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return false;
    const float length = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    NearestRay cb(*impl_, from, to, filter);
    impl_->world->rayTest(from, to, cb);
    const bool bulletHit = cb.hasHit() && cb.hit;
    // Both fractions are measured along the same segment, so they compare directly; on a tie
    // Bullet's hit is used.
    if (cb.box.collider && (!bulletHit || cb.box.fraction < cb.m_closestHitFraction)) {
        hit.collider = ColliderHandle{cb.box.collider->id};
        hit.user = cb.box.collider->user;
        hit.point = FromBt(from.lerp(to, cb.box.fraction));
        hit.normal = FromBt(cb.box.normal);
        // The fraction is of the capped length, not of maxDistance: 0.25 on a ray of 40 is a
        // distance of 10.
        hit.distance = cb.box.fraction * length;
        return true;
    }
    if (!bulletHit) return false;
    hit.collider = ColliderHandle{cb.hit->id};
    hit.user = cb.hit->user;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
    hit.distance = cb.m_closestHitFraction * length;
    return true;
}

std::vector<ColliderHandle> PhysicsWorld::OverlapSphere(Vector3 center, float radius, QueryFilter filter) const {
    impl_->Flush();
    std::vector<ColliderHandle> out;
    if (!(radius > 0)) return out;
    // The sphere and probe live on the stack and are never added to the world; contactTest only
    // compares them with what is there.
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    SphereOverlap cb(*impl_, probe, filter);
    impl_->world->contactTest(&probe, cb);
    out.reserve(cb.found.size());
    for (ColliderRec* c : cb.found) out.push_back(ColliderHandle{c->id});
    return out;
}

bool PhysicsWorld::CheckSphere(Vector3 center, float radius, QueryFilter filter) const {
    // Follows the same rules as OverlapSphere, so a radius that is not positive gives false.
    return !OverlapSphere(center, radius, filter).empty();
}

}  // namespace eng
