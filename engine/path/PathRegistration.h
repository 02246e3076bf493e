#pragma once
// Registers paths and the path follower.
namespace eng {

class Registry;
void RegisterPathTypes(Registry& r);

}  // namespace eng
