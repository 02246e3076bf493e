#pragma once
// Registers render components and the texture, material and mesh assets, and
// first the UI module's types (sprites) the sprite renderer names.
namespace eng {

class Registry;
void RegisterRenderTypes(Registry& r);

}  // namespace eng
