/*
 * Answers game code's scene queries by forwarding them to the physics system of the current world.
 * Queries go through Current(), which first syncs that system, and then translate handles or user
 * pointers back into Collider components. With no world or no physics system a query simply finds
 * nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

PhysicsSystem* Current() {
    World* w = World::Current();
    if (!w) return nullptr;
    PhysicsSystem* s = w->FindSystem<PhysicsSystem>();
    if (s) s->SyncForQueries();
    return s;
}

QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers) {
    QueryFilter f;
    f.layerMask = layerMask;
    // UseGlobal and Collide both let triggers through; only Ignore drops them.
    f.hitTriggers = triggers != QueryTriggerInteraction::Ignore;
    return f;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsSystem* s = Current();
    if (!s) return false;
    PhysicsRayHit h;
    // On a miss, hit is left as the caller passed it, so read it only after a true result.
    if (!s->physics().Raycast(origin, direction, maxDistance, h, Filter(layerMask, triggers))) return false;
    auto* c = static_cast<Collider*>(h.user);
    hit.collider = c;
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
    // The body's transform when the collider rides on one, as game code expects.
    Rigidbody* rb = c ? c->attachedRigidbody() : nullptr;
    hit.transform = rb ? rb->transform() : (c ? c->transform() : nullptr);
    // A hit with no component behind it still fills in the point and distance but is reported as a
    // miss.
    return c != nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    PhysicsSystem* s = Current();
    if (!s) return out;
    // The filter is applied inside the physics world; handles whose user pointer is null are left
    // out of the result.
    for (ColliderHandle h : s->physics().OverlapSphere(center, radius, Filter(layerMask, triggers)))
        if (auto* c = static_cast<Collider*>(s->physics().ColliderUser(h))) out.push_back(c);
    return out;
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* s = Current();
    return s && s->physics().CheckSphere(center, radius, Filter(layerMask, triggers));
}

Vector3 Physics::gravity() {
    World* w = World::Current();
    // Without a current world this falls back to a fixed downward 9.81, while SetGravity below has
    // nowhere to store its value and does nothing.
    return w ? w->System<PhysicsSystem>().physics().gravity() : Vector3{0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 g) {
    if (World* w = World::Current()) w->System<PhysicsSystem>().physics().SetGravity(g);
}

void Physics::SyncTransforms() {
    if (World* w = World::Current())
        if (PhysicsSystem* s = w->FindSystem<PhysicsSystem>()) s->SyncTransforms();
}

}  // namespace eng
