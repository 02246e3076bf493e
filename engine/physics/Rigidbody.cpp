/*
 * Carries the Rigidbody component's calls over to the physics world, which holds the simulated
 * body behind handle_. Enabling registers the component with PhysicsSystem and disabling
 * unregisters it. Each velocity or force call first needs both a handle and a found system;
 * lacking either, reads give a default Vector3 and writes do nothing. Writes run SyncBody before
 * touching the body, while reads go straight to it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

void Rigidbody::OnEnable() { world().System<PhysicsSystem>().Register(this); }

void Rigidbody::OnDisable() {
    // The system may already be gone here, so a null lookup skips the unregistering.
    if (auto* s = world().FindSystem<PhysicsSystem>()) s->Unregister(this);
}

Vector3 Rigidbody::velocity() const {
    auto* s = handle_ ? world().FindSystem<PhysicsSystem>() : nullptr;
    return s ? s->physics().BodyVelocity(handle_) : Vector3{};
}

// Without a handle or a system the value is dropped, not kept for later, so a caller cannot preset
// a velocity before the body exists.
void Rigidbody::SetVelocity(Vector3 v) {
    auto* s = handle_ ? world().FindSystem<PhysicsSystem>() : nullptr;
    if (!s) return;
    s->SyncBody(*this);
    s->physics().SetBodyVelocity(handle_, v);
}

Vector3 Rigidbody::angularVelocity() const {
    auto* s = handle_ ? world().FindSystem<PhysicsSystem>() : nullptr;
    return s ? s->physics().BodyAngularVelocity(handle_) : Vector3{};
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    auto* s = handle_ ? world().FindSystem<PhysicsSystem>() : nullptr;
    if (!s) return;
    s->SyncBody(*this);
    s->physics().SetBodyAngularVelocity(handle_, w);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    auto* s = handle_ ? world().FindSystem<PhysicsSystem>() : nullptr;
    if (!s) return;
    // A kinematic flag cleared just before (a throw) must be in effect first.
    s->SyncBody(*this);
    s->physics().AddBodyForce(handle_, force, mode);
}

// The strings are the names under which the registry knows these members. handle_, stamp_ and
// slot_ are left out because they are run-time state, not settings.
void RegisterRigidbody(Registry& r) {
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
    r.Enum<ForceMode>("ForceMode", ENG_ENUM_NAMES(ForceMode, ENG_FORCE_MODES));
    r.Component<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints);
}

}  // namespace eng
