#pragma once
// Registers UI components and the sprite asset.
namespace eng {

class Registry;
void RegisterUiTypes(Registry& r);

}  // namespace eng
