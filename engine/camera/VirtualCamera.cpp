/*
 * Puts a virtual camera among CameraSystem's candidates on enable and takes it out on disable, so
 * the system's choice covers enabled ones only. Re-enabling draws a newer order number, which wins
 * ties.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Registry.h"

namespace eng {

void VirtualCamera::OnEnable() { activation_ = CameraSystem::For(world()).Activated(this); }

void VirtualCamera::OnDisable() {
    activation_ = 0;
    if (auto* sys = world().FindSystem<CameraSystem>()) sys->Deactivated(this);
}

void RegisterVirtualCamera(Registry& r) {
    r.Component<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("nearClipPlane", &VirtualCamera::nearClipPlane)
        .Field("farClipPlane", &VirtualCamera::farClipPlane);
}

}  // namespace eng
