#pragma once
// Registers render components and the texture, material and mesh assets.
namespace eng {

class Registry;
void RegisterRenderTypes(Registry& r);

}  // namespace eng
