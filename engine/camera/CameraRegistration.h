#pragma once
// Registers cameras, virtual cameras and the camera brain.
namespace eng {

class Registry;
void RegisterCameraTypes(Registry& r);

}  // namespace eng
