/*
 * Enters this component among CameraSystem's candidates while it is enabled, and registers its
 * priority and lens fields under its own type name. The order number handed out on enabling
 * settles ties between equal priorities.
 */
#include "engine/camera/CinemachineVirtualCamera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Registry.h"

namespace eng {

void CinemachineVirtualCamera::OnEnable() { activation_ = CameraSystem::For(world()).Activated(this); }

void CinemachineVirtualCamera::OnDisable() {
    // Reset even when the system is already gone, so an inactive camera never keeps an old order.
    activation_ = 0;
    if (auto* sys = world().FindSystem<CameraSystem>()) sys->Deactivated(this);
}

ENG_REGISTER(CinemachineVirtualCamera) {
    Registry::Get()
        .Component<CinemachineVirtualCamera>("CinemachineVirtualCamera")
        .Field("priority", &CinemachineVirtualCamera::priority)
        .Field("fieldOfView", &CinemachineVirtualCamera::fieldOfView)
        .Field("nearClipPlane", &CinemachineVirtualCamera::nearClipPlane)
        .Field("farClipPlane", &CinemachineVirtualCamera::farClipPlane);
}

}  // namespace eng
