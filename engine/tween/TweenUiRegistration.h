#pragma once
// Registers colour tweens of UI graphics.
namespace eng {

class Registry;
void RegisterTweenUiTypes(Registry& r);

}  // namespace eng
