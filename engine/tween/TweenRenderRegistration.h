#pragma once
// Registers colour tweens of materials and lights.
namespace eng {

class Registry;
void RegisterTweenRenderTypes(Registry& r);

}  // namespace eng
