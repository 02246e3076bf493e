/*
 * Checks how a drag on the look pad becomes camera pitch and yaw, first in the pure LookAngles
 * function, then through the camera control's late update, and last how the view is taken from the
 * player and returned. In these angles x is pitch, negative when looking up, and y is yaw.
 */
#include <gtest/gtest.h>

#include "PlayRig.h"
#include "engine/ui/Button.h"

using namespace playtest;

TEST(Look, AnglesClampPitchAndScaleWithTheSlider) {
    struct Case {
        const char* what;
        Vector2 start;
        Vector2 drag;
        float slider;
        Vector2 expected;
    };
    const float dt = 1.0f / 60.0f;
    // The slider's factor is its value plus 0.1: a drag of 12 gives 30 x 12 / 60 = 6 degrees,
    // which becomes 0.6 at slider 0 and 6.6 at slider 1.
    const Case cases[] = {
        // 30 x 100 x (1/60) x 0.6 = 30 degrees up, limited to 15.
        {"drag up past the limit", {0, 0}, {0, 100}, 0.5f, {-15.0f, 0.0f}},
        {"drag down past the limit", {0, 0}, {0, -200}, 0.5f, {35.0f, 0.0f}},
        {"slider at 0 still looks", {0, 0}, {12, -12}, 0.0f, {0.6f, 0.6f}},
        {"slider at 1", {0, 0}, {12, -12}, 1.0f, {6.6f, 6.6f}},
        {"yaw is not wrapped", {0, 350}, {100, 0}, 0.5f, {0.0f, 380.0f}},
    };
    for (const Case& c : cases) {
        // The last three arguments are the sensitivity and the lowest and highest pitch.
        const Vector2 got = LookAngles(c.start, c.drag, dt, c.slider, 30.0f, -15.0f, 35.0f);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.what;
    }
}

TEST(Look, PadDragTurnsThePivotAfterMovement) {
    PlayRig r("look");
    PlayerMovement* pm = r.Pawn();
    SetCamControl* look = pm->setCamControl.get();
    r.Frames(1);
    r.pad->TouchDist = {60, 100};
    r.pad->Pressed = true;
    look->tempCamTarget = {0, -180};
    // Called directly, so this one drag is applied once. The rig's slider of 0.5 gives a yaw step
    // of 18 degrees, from -180 to -162.
    look->LateUpdate();
    EXPECT_NEAR(look->tempCamTarget.x, -15.0f, 1e-3f);
    EXPECT_NEAR(look->tempCamTarget.y, -180.0f + 30.0f * 60.0f * (1.0f / 60.0f) * 0.6f, 0.2f);
    const Quaternion expected = Quaternion::Euler(look->tempCamTarget.x, look->tempCamTarget.y, 0);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_GT(std::fabs(Quaternion::Dot(look->camTarget->rotation(), expected)), 0.9999f);

    // A slide ride suspends the look.
    look->moveCamPath = true;
    const Vector2 held = look->tempCamTarget;
    r.pad->TouchDist = {50, -50};
    look->LateUpdate();
    EXPECT_EQ(look->tempCamTarget, held);
}

TEST(Look, ViewHandoverLocksAndUnlocksTheControls) {
    PlayRig r("handover");
    PlayerMovement* pm = r.Pawn();
    SetCamControl* look = pm->setCamControl.get();
    Button* droneButton = r.hud->drone.btnChangeCamDrone->GetComponent<Button>();
    // A pushed stick, so that the reset to zero can be seen.
    r.stick->input = {1, 0};

    look->SetCamTargetFalse();
    EXPECT_FALSE(look->camTarget->gameObject()->activeSelf());
    EXPECT_FALSE(r.stick->enabled());
    EXPECT_EQ(r.stick->input, (Vector2{0, 0}));
    EXPECT_FALSE(droneButton->enabled());
    EXPECT_TRUE(r.hud->drone.btnChangeCamDrone->activeSelf());  // visible, not pressable
    // The control itself stays enabled; the handover works on the pivot, the stick and the drone
    // button.
    EXPECT_TRUE(look->enabled());

    look->SetCamTargetTrue();
    EXPECT_TRUE(look->camTarget->gameObject()->activeSelf());
    EXPECT_TRUE(r.stick->enabled());
    EXPECT_TRUE(droneButton->enabled());
}
