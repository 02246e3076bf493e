/*
 * Turns horizontal pointer travel into a yaw angle: the press stores a reference position, and
 * each drag event measures its step from there, rotates the object and moves the reference on.
 */
#include "game/player/RotateOnDragSmooth.h"

namespace game {

void RotateOnDragSmooth::OnPointerDown(PointerEventData& e) {
    _lastMousePosition = Vector3{e.position.x, e.position.y, 0.0f};
}

void RotateOnDragSmooth::OnDrag(PointerEventData& e) {
    const float dt = Time::deltaTime();
    const float dx = e.position.x - _lastMousePosition.x;
    // The direct step comes first: 20 pixels at speed 5 in a 0.02 s frame add 2 degrees, and the
    // smoothing then starts from that sum.
    _rotateAmount += dx * _rotateSpeed * dt;
    _rotateAmount = Mathf::SmoothDamp(_rotateAmount, _rotateAmount + dx, _rotateVelocity, 0.1f, dt);
    transform()->SetEulerAngles(Vector3{0.0f, _rotateAmount, 0.0f});
    _lastMousePosition = Vector3{e.position.x, e.position.y, 0.0f};
}

void RegisterRotateOnDragSmooth(eng::Registry& r) {
    r.Component<RotateOnDragSmooth>("RotateOnDragSmooth")
        .Field("_rotateSpeed", &RotateOnDragSmooth::_rotateSpeed)
        .Field("_rotateAmount", &RotateOnDragSmooth::_rotateAmount)
        .Field("_lastMousePosition", &RotateOnDragSmooth::_lastMousePosition)
        .Field("_rotateVelocity", &RotateOnDragSmooth::_rotateVelocity);
}

}  // namespace game
