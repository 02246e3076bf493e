#include "engine/camera/CameraRegistration.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterCamera(Registry& r);
void RegisterCameraBrain(Registry& r);
void RegisterVirtualCamera(Registry& r);

void RegisterCameraTypes(Registry& r) {
    RegisterCamera(r);
    RegisterCameraBrain(r);
    RegisterVirtualCamera(r);
}

}  // namespace eng
