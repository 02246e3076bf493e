#pragma once
// A perspective camera. It looks along its transform's +Z with +Y up; viewport
// points run from (0, 0) at the bottom left to (1, 1) at the top right, screen
// points in pixels from the same corner, and the z of both is the distance in
// front of the camera in world units.
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace eng {

class World;

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The main camera of the current world (or of `world`); null when there is none.
    static Camera* main();
    static Camera* Main(World& world);
    // Makes this the main camera whatever its tag.
    void SetAsMain();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;

    // Ray from the near plane through a viewport point (its z is ignored).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at viewport (x, y) and distance z in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    void Awake() override;
    void OnDestroy() override;

private:
    // Half extents of the view at distance 1.
    float HalfHeight() const;
};

}  // namespace eng
