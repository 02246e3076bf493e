/*
 * Moves a character capsule through the physics world and carries the result back to its
 * transform. Move syncs the collider, lets physics resolve the motion, then writes the transform
 * and syncs again.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

ShapeDesc CharacterController::Shape() const {
    ShapeDesc s;
    s.type = ShapeType::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    return s;
}

uint8_t CharacterController::Move(Vector3 motion) {
    // These early returns leave lastFlags_ alone, so isGrounded keeps answering for the last
    // completed move.
    if (!isActiveAndEnabled() || !handle()) return CollidedNone;
    auto* system = world().FindSystem<PhysicsSystem>();
    if (!system) return CollidedNone;
    // Start from wherever the transform is now: teleports and a moving parent count.
    system->SyncCollider(*this);
    PhysicsWorld& physics = system->physics();
    const Vector3 before = physics.ColliderPose(handle()).position;
    lastFlags_ = physics.MoveCharacter(handle(), motion);
    const Vector3 after = physics.ColliderPose(handle()).position;
    // Only the distance travelled is added, so the transform need not coincide with the collider's
    // pose. A fully blocked move writes nothing.
    if (!(after == before)) transform()->SetPosition(transform()->position() + (after - before));
    system->SyncCollider(*this);
    return lastFlags_;
}

void RegisterCharacterController(Registry& r) {
    r.Component<CharacterController>("CharacterController")
        .Base<Collider>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("center", &CharacterController::center)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset);
}

}  // namespace eng
