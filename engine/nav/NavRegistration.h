#pragma once
// Registers navigation surfaces, agents and the colliders that feed the bake.
namespace eng {

class Registry;
void RegisterNavTypes(Registry& r);

}  // namespace eng
