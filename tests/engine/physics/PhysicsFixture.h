#pragma once
// A small level for physics tests: helpers that add floors, walls and triggers.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"

namespace physics_test {

using namespace eng;

inline ColliderHandle AddBox(PhysicsWorld& w, Vector3 position, Vector3 size, int layer = 0, bool trigger = false,
                             uint64_t entity = 0, BodyHandle body = {}) {
    ColliderDesc d;
    d.shape.type = ShapeType::Box;
    d.shape.size = size;
    d.pose.position = position;
    d.layer = layer;
    d.isTrigger = trigger;
    d.entity = entity;
    d.body = body;
    return w.AddCollider(d);
}

// A floor whose top face is at y = 0.
inline ColliderHandle AddFloor(PhysicsWorld& w, float size = 40) { return AddBox(w, {0, -0.5f, 0}, {size, 1, size}); }

// A capsule 2 tall, radius 0.5, its feet at `feet`.
inline ColliderHandle AddPawn(PhysicsWorld& w, Vector3 feet, uint64_t entity = 0) {
    CharacterDesc d;
    d.pose.position = feet;
    d.center = {0, 1, 0};
    d.radius = 0.5f;
    d.height = 2.0f;
    d.slopeLimit = 45;
    d.stepOffset = 0.3f;
    d.entity = entity;
    return w.AddCharacter(d);
}

inline Vector3 Feet(const PhysicsWorld& w, ColliderHandle c) { return w.ColliderPose(c).position; }

}  // namespace physics_test
