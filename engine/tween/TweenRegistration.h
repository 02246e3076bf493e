#pragma once
// Registers editor-configured tweens.
namespace eng {

class Registry;
void RegisterTweenTypes(Registry& r);

}  // namespace eng
