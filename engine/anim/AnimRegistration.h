#pragma once
// Registers the animator and its controller asset.
namespace eng {

class Registry;
void RegisterAnimTypes(Registry& r);

}  // namespace eng
