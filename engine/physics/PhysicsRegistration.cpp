// Editor names of the physics components and their fields.
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {

ENG_REGISTER(PhysicsComponents) {
    Registry& r = Registry::Get();
    r.Enum<RigidbodyConstraints>("RigidbodyConstraints", {{"None", RigidbodyConstraintsNone},
                                                          {"FreezePositionX", FreezePositionX},
                                                          {"FreezePositionY", FreezePositionY},
                                                          {"FreezePositionZ", FreezePositionZ},
                                                          {"FreezeRotationX", FreezeRotationX},
                                                          {"FreezeRotationY", FreezeRotationY},
                                                          {"FreezeRotationZ", FreezeRotationZ},
                                                          {"FreezePosition", FreezePosition},
                                                          {"FreezeRotation", FreezeRotation},
                                                          {"FreezeAll", FreezeAll}});
    r.Enum<ForceMode>("ForceMode", {{"Force", int(ForceMode::Force)},
                                    {"Acceleration", int(ForceMode::Acceleration)},
                                    {"Impulse", int(ForceMode::Impulse)},
                                    {"VelocityChange", int(ForceMode::VelocityChange)}});

    r.Component<Collider>("Collider").Field("isTrigger", &Collider::isTrigger);
    r.Component<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    r.Component<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    r.Component<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
    r.Component<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Field("sharedMesh", &MeshCollider::sharedMesh);
    r.Component<CharacterController>("CharacterController")
        .Base<Collider>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("center", &CharacterController::center)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset);
    r.Component<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints);
}

}  // namespace eng
