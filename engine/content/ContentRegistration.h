#pragma once
// Registers templates and the scene-loading component.
namespace eng {

class Registry;
void RegisterContentTypes(Registry& r);

}  // namespace eng
