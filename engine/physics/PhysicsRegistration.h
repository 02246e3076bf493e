#pragma once
// Registers colliders, the character controller and rigid bodies.
namespace eng {

class Registry;
void RegisterPhysicsTypes(Registry& r);

}  // namespace eng
