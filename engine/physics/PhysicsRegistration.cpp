/*
 * Registers the physics component types with a Registry by calling one free function per type in
 * turn; a new type needs both a declaration and a call here.
 */
#include "engine/physics/PhysicsRegistration.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterCollider(Registry& r);
void RegisterBoxCollider(Registry& r);
void RegisterSphereCollider(Registry& r);
void RegisterCapsuleCollider(Registry& r);
void RegisterMeshCollider(Registry& r);
void RegisterCharacterController(Registry& r);
void RegisterRigidbody(Registry& r);

void RegisterPhysicsTypes(Registry& r) {
    RegisterCollider(r);
    RegisterBoxCollider(r);
    RegisterSphereCollider(r);
    RegisterCapsuleCollider(r);
    RegisterMeshCollider(r);
    RegisterCharacterController(r);
    RegisterRigidbody(r);
}

}  // namespace eng
