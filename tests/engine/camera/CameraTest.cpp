#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/World.h"
#include "tests/support/Vectors.h"

using namespace eng;

namespace {

class CameraWorld : public testing::Test {
protected:
    World world;
    Camera* cam = nullptr;
    void SetUp() override {
        world.MakeCurrent();
        CameraSystem::For(world).SetScreenSize(800, 400);
        GameObject* go = world.CreateGameObject("Main Camera");
        go->SetTag("MainCamera");
        cam = go->AddComponent<Camera>();
        cam->fieldOfView = 90.0f;  // half height 1 at distance 1
    }
};

}  // namespace

TEST_F(CameraWorld, ProjectsThroughTheLensAndTheScreen) {
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // Camera at (0, 1, 0) looking along +Z: the point ahead is the centre of the screen.
    cam->transform()->SetPosition({0, 1, 0});
    ExpectNear(cam->WorldToScreenPoint({0, 1, 5}), {400, 200, 5});
    // The top edge at distance 5 is 5 up (90 degrees vertical), the right edge 10 across.
    ExpectNear(cam->WorldToViewportPoint({10, 6, 5}), {1, 1, 5});
    ExpectNear(cam->WorldToViewportPoint({-10, -4, 5}), {0, 0, 5});

    // Turned and moved: converting to the world and back returns the same point.
    cam->transform()->SetPositionAndRotation({3, -2, 7}, Quaternion::Euler(20, 135, 5));
    for (Vector3 vp : {Vector3{0.5f, 0.5f, 2}, Vector3{0.1f, 0.9f, 10}, Vector3{0.75f, 0.2f, 0.5f}}) {
        const Vector3 w = cam->ViewportToWorldPoint(vp);
        ExpectNear(cam->WorldToViewportPoint(w), vp);
        ExpectNear(cam->WorldToScreenPoint(w), {vp.x * 800, vp.y * 400, vp.z}, 1e-2f);
        ExpectNear(cam->ScreenToWorldPoint({vp.x * 800, vp.y * 400, vp.z}), w);
    }
    // A point behind the camera has a negative depth.
    const Vector3 behind = cam->transform()->position() - cam->transform()->forward() * 3.0f;
    EXPECT_NEAR(cam->WorldToScreenPoint(behind).z, -3.0f, 1e-3f);
}

TEST_F(CameraWorld, ViewportRaysStartOnTheNearPlaneAndPassThroughThePoint) {
    cam->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));  // looking along +X
    const Ray centre = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(centre.direction, {1, 0, 0});
    ExpectNear(centre.origin, {1 + cam->nearClipPlane, 2, 3});
    // A corner ray meets the viewport point's world position at every depth.
    const Ray corner = cam->ScreenPointToRay({800, 0, 0});
    const Vector3 far = cam->ViewportToWorldPoint({1, 0, 20});
    const Vector3 toFar = (far - corner.origin).normalized();
    ExpectNear(toFar, corner.direction);
    EXPECT_NEAR(corner.direction.magnitude(), 1.0f, 1e-5f);
}

TEST_F(CameraWorld, TheMainCameraIsTaggedOrRegistered) {
    EXPECT_EQ(Camera::main(), cam);
    GameObject* other = world.CreateGameObject("Other");
    Camera* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    second->SetAsMain();
    EXPECT_EQ(Camera::main(), second);
    world.DestroyImmediate(other);
    EXPECT_EQ(Camera::main(), cam);
    cam->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
