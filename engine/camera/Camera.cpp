/*
 * Converts between world space, viewport fractions and screen pixels for a perspective view, and
 * joins cameras to their world's CameraSystem. Awake and OnDestroy keep the system's camera list
 * current, and the static lookups ask that system for the main camera. The projections share
 * HalfHeight and aspect, and take position and rotation from the transform at each call, so
 * nothing is cached here. Screen variants only scale by the pixel size and then go through the
 * viewport ones.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace eng {

Camera* Camera::main() {
    World* w = World::Current();
    return w ? Main(*w) : nullptr;
}

Camera* Camera::Main(World& world) {
    CameraSystem* sys = world.FindSystem<CameraSystem>();
    return sys ? sys->main() : nullptr;
}

void Camera::SetAsMain() { CameraSystem::For(world()).SetMain(this); }

void Camera::Awake() { CameraSystem::For(world()).AddCamera(this); }
// FindSystem may give null, in which case there is no list to leave.
void Camera::OnDestroy() {
    if (auto* sys = world().FindSystem<CameraSystem>()) sys->RemoveCamera(this);
}

int Camera::pixelWidth() const { return CameraSystem::For(world()).screenWidth(); }
int Camera::pixelHeight() const { return CameraSystem::For(world()).screenHeight(); }
// The system clamps both screen sides to at least 1, so this never divides by zero.
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

float Camera::HalfHeight() const { return std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad); }

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

// Built with unit scale, so scaling the camera's object does not distort the view.
Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Ray Camera::ViewportPointToRay(Vector3 vp) const {
    const float h = HalfHeight();
    // With z at 1, this point times nearClipPlane lies exactly on the near plane. The centre (0.5,
    // 0.5) gives (0, 0, 1).
    const Vector3 local{(2.0f * vp.x - 1.0f) * h * aspect(), (2.0f * vp.y - 1.0f) * h, 1.0f};
    const Quaternion q = transform()->rotation();
    const Vector3 dir = (q * local).normalized();
    // Starts on the near plane, like a ray drawn from what the player sees.
    return Ray(transform()->position() + q * (local * nearClipPlane), dir);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    const float z = local.z;
    // A point in the camera's own plane has no projection; keep it finite.
    const float depth = std::fabs(z) < 1e-6f ? (z < 0.0f ? -1e-6f : 1e-6f) : z;
    const float h = HalfHeight();
    // Divides by the adjusted depth but returns the raw z, which is negative behind the camera.
    // With a 90 degree field (h = 1), aspect 2 and local (2, 0, 4), x is (2 / 8 + 1) / 2 = 0.625.
    return {(local.x / (depth * h * aspect()) + 1.0f) * 0.5f, (local.y / (depth * h) + 1.0f) * 0.5f, z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    const float h = HalfHeight();
    // Undoes WorldToViewportPoint: x 0.625 at z 4, h 1 and aspect 2 gives 0.25 * 2 * 4 = 2.
    const Vector3 local{(2.0f * vp.x - 1.0f) * h * aspect() * vp.z, (2.0f * vp.y - 1.0f) * h * vp.z, vp.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

void RegisterCamera(Registry& r) {
    r.Component<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane);
}

}  // namespace eng
