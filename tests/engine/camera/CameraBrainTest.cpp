#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "tests/support/Vectors.h"

using namespace eng;

namespace {

class BrainWorld : public testing::Test {
protected:
    World world;
    Camera* cam = nullptr;
    CameraBrain* brain = nullptr;

    void SetUp() override {
        GameObject* go = world.CreateGameObject("Main Camera");
        go->SetTag("MainCamera");
        cam = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        brain->SetDefaultBlendTime(0.0f);
    }
    VirtualCamera* Virtual(const char* name, Vector3 pos, float fov = 60.0f, bool active = false) {
        GameObject* go = world.CreateGameObject(name);
        go->transform()->SetPosition(pos);
        auto* v = go->AddComponent<VirtualCamera>();
        v->fieldOfView = fov;
        go->SetActive(active);
        return v;
    }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    Vector3 View() const { return cam->transform()->position(); }
};

}  // namespace

TEST_F(BrainWorld, CutsWhenTheBlendTimeIsZero) {
    auto* a = Virtual("a", {0, 0, 0}, 60.0f, true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    auto* b = Virtual("b", {10, 0, 0}, 40.0f);
    b->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    b->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(View(), {10, 0, 0});
    EXPECT_NEAR(Quaternion::Angle(cam->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40.0f);
    // The pose is read every frame: the view follows a moving camera.
    b->transform()->SetPosition({10, 3, 0});
    Frames(1);
    ExpectNear(View(), {10, 3, 0});
}

TEST_F(BrainWorld, BlendsOverTheDefaultTimeSetWhenItProcessesTheChange) {
    auto* a = Virtual("a", {0, 0, 0}, 60.0f, true);
    Frames(1);
    auto* b = Virtual("b", {8, 0, 0}, 40.0f);
    // Activate, then set the blend, in one frame: the new value applies.
    b->gameObject()->SetActive(true);
    a->gameObject()->SetActive(false);
    brain->SetDefaultBlendTime(1.0f);
    Frames(1);
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(View(), {0, 0, 0});  // the blend starts from the old view
    Frames(2);
    ExpectNear(View(), {4, 0, 0});  // half way (eased in and out, symmetric)
    EXPECT_NEAR(cam->fieldOfView, 50.0f, 1e-3f);
    // Changing the default mid-blend leaves the running blend's length alone.
    brain->SetDefaultBlendTime(0.0f);
    Frames(1);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->BlendDuration(), 1.0f);
    EXPECT_GT(View().x, 4.0f);
    EXPECT_LT(View().x, 8.0f);
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(View(), {8, 0, 0});
    // ...and the next change uses the new default: a cut.
    a->gameObject()->SetActive(true);
    Frames(1);
    ExpectNear(View(), {0, 0, 0});
}

TEST_F(BrainWorld, BlendsStandStillAtTimeScaleZero) {
    Virtual("a", {0, 0, 0}, 60.0f, true);
    Frames(1);
    brain->SetDefaultBlendTime(1.0f);
    Virtual("b", {8, 0, 0}, 60.0f, true);
    world.clock().timeScale = 0.0f;
    Frames(4);
    ExpectNear(View(), {0, 0, 0});
    world.clock().timeScale = 1.0f;
    Frames(2);
    ExpectNear(View(), {4, 0, 0});
}

TEST_F(BrainWorld, ThePriorityThenTheLatestActivationIsLive) {
    auto* low = Virtual("low", {1, 0, 0}, 60.0f, true);
    auto* high = Virtual("high", {2, 0, 0}, 60.0f, true);
    high->priority = 20;
    auto* tie = Virtual("tie", {3, 0, 0}, 60.0f, true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    high->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), tie);  // same priority as low, activated later
    low->gameObject()->SetActive(false);
    low->gameObject()->SetActive(true);  // re-activation makes it the latest
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    tie->SetEnabled(false);
    low->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
}

TEST_F(BrainWorld, WithoutALiveCameraTheViewFreezes) {
    auto* a = Virtual("a", {0, 0, 0}, 60.0f, true);
    Frames(1);
    brain->SetDefaultBlendTime(1.0f);
    auto* b = Virtual("b", {8, 0, 0}, 60.0f, true);
    a->gameObject()->SetActive(false);
    Frames(3);
    const Vector3 mid = View();
    // The target goes away mid-blend: the view stays where it got to.
    b->gameObject()->SetActive(false);
    Frames(3);
    ExpectNear(View(), mid);
    EXPECT_FALSE(brain->IsBlending());
    // A camera appearing after the freeze is cut to.
    a->gameObject()->SetActive(true);
    Frames(1);
    ExpectNear(View(), {0, 0, 0});
}

TEST_F(BrainWorld, AnOutgoingCameraStillActiveKeepsMovingTheBlendStart) {
    auto* pawn = Virtual("pawn", {0, 0, 0}, 60.0f, true);
    Frames(1);
    brain->SetDefaultBlendTime(1.0f);
    auto* cut = Virtual("cut", {0, 0, 10}, 60.0f);
    cut->priority = 20;
    cut->gameObject()->SetActive(true);
    Frames(1);
    // The pawn walks on while the view blends away from it.
    pawn->transform()->SetPosition({4, 0, 0});
    Frames(2);
    ExpectNear(View(), {2, 0, 5});
}
