/*
 * Runs the player's movement frame by frame in the headless world: walking, jumping, footsteps,
 * fans and the forced turn towards a monster. Most tests spawn a pawn, let it settle on the floor,
 * set the stick or press a key, and compare positions after a fixed number of frames. The jump
 * table instead calls Jump() directly, without a frame in between. State that a check depends on
 * is asserted first, so a result cannot hold for the wrong reason.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayRig.h"

using namespace playtest;

namespace {

// Lets the pawn land and settle after spawn.
void Settle(PlayRig& r) { r.Frames(30); }

}  // namespace

TEST(PlayerMovement, WalkingSpeedFollowsTheLookPitch) {
    struct Case {
        float pitch;
        float fraction;  // of `speed` on the ground plane
    };
    // Looking 35 degrees down leaves cos 35, about 0.82, of the speed on the ground: roughly 12.3
    // of 15 units per second.
    for (Case c : {Case{0.0f, 1.0f}, Case{35.0f, std::cos(35.0f * Mathf::Deg2Rad)}}) {
        PlayRig r("walk");
        PlayerMovement* pm = r.Pawn();
        // Set before settling, so the pivot already has this pitch when the walk begins.
        pm->setCamControl->tempCamTarget = {c.pitch, 0.0f};
        Settle(r);
        r.stick->input = {0.0f, 1.0f};
        const Vector3 start = pm->transform()->position();
        r.Frames(60);
        const Vector3 end = pm->transform()->position();
        // Height is left out, so settling or falling cannot count as walking.
        const float walked = Vector2{end.x - start.x, end.z - start.z}.magnitude();
        EXPECT_NEAR(walked / (60 * kFrame), c.fraction * pm->speed, 0.02f * pm->speed) << "pitch " << c.pitch;
        EXPECT_NEAR(end.x, start.x, 1e-3f);  // straight ahead along +z
        EXPECT_TRUE(pm->isGrounded);
    }
}

TEST(PlayerMovement, IdlePawnStaysPutOnFlatGround) {
    PlayRig r("idle");
    // Spawned 0.2 above the floor, so the pawn really has to land.
    PlayerMovement* pm = r.Pawn({2, 0.2f, -3});
    Settle(r);
    const Vector3 settled = pm->transform()->position();
    EXPECT_NEAR(settled.y, 0.0f, 0.05f);
    // Ten seconds, long enough for a tiny drift per frame to add up past the tolerance.
    r.Frames(600);
    ExpectNear(pm->transform()->position(), settled, 1e-3f);
    EXPECT_TRUE(pm->isGrounded);
    // The fall speed is kept while standing: the walking lift never wins.
    EXPECT_FLOAT_EQ(pm->velocity.y, -40.0f);
}

TEST(PlayerMovement, JumpNeedsGroundAndAJumpHeight) {
    struct Case {
        const char* what;
        bool grounded;
        float jumpHeight;
        bool jumps;
    };
    for (Case c : {Case{"grounded", true, 2.0f, true}, Case{"in the air", false, 2.0f, false},
                   Case{"carrying a battery", true, 0.0f, false}}) {
        PlayRig r("jump");
        PlayerMovement* pm = r.Pawn();
        // Set by hand and followed by Jump() with no frame run, so the ground check cannot
        // overwrite it.
        pm->isGrounded = c.grounded;
        pm->jumpHeight = c.jumpHeight;
        pm->velocity = {0, -40, 0};
        pm->Jump();
        if (c.jumps) EXPECT_NEAR(pm->velocity.y, std::sqrt(40.0f), 1e-4f) << c.what;
        else EXPECT_FLOAT_EQ(pm->velocity.y, -40.0f) << c.what;
        // The sound must follow the jump: a refused one stays silent.
        EXPECT_EQ(r.Playing("Jump"), c.jumps) << c.what;
    }
}

TEST(PlayerMovement, SpaceJumpsOffTheFloorAndStrongJumpWorksInTheAir) {
    PlayRig r("space");
    PlayerMovement* pm = r.Pawn();
    Settle(r);
    const float floorY = pm->transform()->position().y;
    r.Press("space");
    // A third of a second, short enough to catch the pawn still in the air.
    r.Frames(20);
    EXPECT_GT(pm->transform()->position().y, floorY + 0.5f);
    EXPECT_FALSE(pm->isGrounded);

    pm->JumpStrong(2.0f);  // no ground needed
    // For the same height of 2, the strong jump starts at about 8.94 where the normal one starts
    // at about 6.32.
    EXPECT_NEAR(pm->velocity.y, std::sqrt(80.0f), 1e-4f);

    // Carrying a trolley battery: space does nothing.
    r.Frames(300);
    // If the pawn were still in the air, space would do nothing for that reason and the battery
    // case would prove nothing.
    ASSERT_TRUE(pm->isGrounded);
    pm->jumpHeight = 0.0f;
    const float landed = pm->transform()->position().y;
    r.Press("space");
    r.Frames(20);
    EXPECT_NEAR(pm->transform()->position().y, landed, 0.02f);
}

TEST(PlayerMovement, FootstepsFollowTheStickAndStopForTheDrone) {
    PlayRig r("steps");
    PlayerMovement* pm = r.Pawn();
    Settle(r);
    EXPECT_FALSE(r.Playing("Step"));
    r.stick->input = {0.5f, 0.5f};
    r.Frames(1);
    EXPECT_TRUE(r.Playing("Step"));

    // Letting go of the stick ends the steps on the next frame.
    r.stick->input = {0.0f, 0.0f};
    r.Frames(1);
    EXPECT_FALSE(r.Playing("Step"));
    r.stick->input = {0.5f, 0.5f};
    r.Frames(1);
    // The steps must be running here, or their silence in the drone part would show nothing.
    ASSERT_TRUE(r.Playing("Step"));

    r.droneControl->SetActive(true);  // flying the drone
    // The stick stays pushed, so it is the drone state and not a released stick that ends the
    // steps.
    pm->canMove = false;
    r.Frames(1);
    EXPECT_FALSE(r.Playing("Step"));
    r.Frames(5);
    EXPECT_FALSE(r.Playing("Step"));
}

TEST(PlayerMovement, WalkingIntoAWallMakesNoSteps) {
    PlayRig r("wall");
    GameObject* wall = r.Obj("Wall");
    // The wall's near face is at z = 2.9, so a pawn of radius 0.4 stops near 2.5. At 15 units per
    // second that takes about 10 frames: after 3 it is still walking, after 33 it is blocked.
    wall->transform()->SetPosition({0, 1.5f, 3.0f});
    wall->AddComponent<BoxCollider>()->size = {10, 3, 0.2f};
    r.w().FinishConstruction(wall);
    r.Pawn();
    Settle(r);
    r.stick->input = {0.0f, 1.0f};
    r.Frames(3);
    ASSERT_TRUE(r.Playing("Step")) << "the first steps towards the wall";
    r.Frames(30);  // against the wall now, the stick still pushed
    EXPECT_FALSE(r.Playing("Step"));
}

TEST(PlayerMovement, AJumpUnderALowCeilingFallsBackAtOnce) {
    PlayRig r("ceiling");
    GameObject* ceiling = r.Obj("Ceiling");
    // The underside is at 2.3 - 0.1 = 2.2, which leaves 0.4 above a head at 1.8.
    ceiling->transform()->SetPosition({0, 2.3f, 0});
    ceiling->AddComponent<BoxCollider>()->size = {10, 0.2f, 10};
    r.w().FinishConstruction(ceiling);
    PlayerMovement* pm = r.Pawn();
    Settle(r);
    pm->jumpHeight = 3.0f;  // would rise 3 m in the open
    r.Press("space");
    float top = 0.0f;
    int framesAtTop = 0;
    for (int f = 0; f < 60; ++f) {
        r.Frames(1);
        const float y = pm->transform()->position().y;
        // A new high restarts the count; frames within 1 mm of the peak add to it, and frames
        // further down change nothing. A pawn stuck under the ceiling would therefore collect a
        // high count.
        if (y > top + 1e-3f) {
            top = y;
            framesAtTop = 0;
        } else if (y > top - 1e-3f) {
            ++framesAtTop;
        }
    }
    EXPECT_GT(top, 0.2f) << "the pawn rose until its head met the ceiling";
    EXPECT_LT(top, 2.2f - 1.8f + 0.05f);
    EXPECT_LE(framesAtTop, 1) << "no hanging under the ceiling";
    EXPECT_TRUE(pm->isGrounded);
}

TEST(PlayerMovement, FanPushesOnlyWhileMoveFanIsSet) {
    PlayRig r("fan");
    PlayerMovement* pm = r.Pawn();
    Settle(r);
    pm->DirPushPlayer({1, 0, 0}, 100.0f);
    pm->moveFan = MoveFan::MOVE;
    // Read before the first frame with the fan on, so the whole push is measured.
    const float x0 = pm->transform()->position().x;
    r.Frames(60);
    const float x1 = pm->transform()->position().x;
    EXPECT_NEAR(x1 - x0, 0.05f * 100.0f, 0.05f);  // 5 units per second
    pm->moveFan = MoveFan::NONE;
    // The push direction is left as it was: clearing the fan state alone has to stop the pawn,
    // with no sliding on.
    r.Frames(30);
    EXPECT_NEAR(pm->transform()->position().x, x1, 1e-3f);
}

TEST(PlayerMovement, TurnToFaceFreezesControlsAndSwingsThePivot) {
    PlayRig r("face");
    PlayerMovement* pm = r.Pawn();
    Settle(r);
    GameObject* monster = r.Obj("Monster");
    // The height of 5 is there to show that the turn ignores it: the yaw goes to 90 while the
    // pitch stays level.
    monster->transform()->SetPosition({10, 5, 0});  // to the right, higher up
    r.w().FinishConstruction(monster);
    r.stick->input = {0, 1};

    pm->RotationCamPlayer(monster->transform());
    EXPECT_FALSE(r.stick->enabled());
    EXPECT_EQ(r.stick->input, (Vector2{0, 0}));
    EXPECT_FALSE(pm->setCamControl->enabled());
    EXPECT_TRUE(r.hud->controls.btnJump->GetComponent<CanvasGroup>()->blocksRaycasts);
    // The turn is spread over time, so its result is read after 36 frames, while the freeze above
    // is checked at once.
    r.Seconds(0.6f);
    const Vector3 e = pm->setCamControl->camTarget->eulerAngles();
    EXPECT_NEAR(e.y, 90.0f, 0.5f);  // facing +x, level
    EXPECT_NEAR(std::fmod(e.x + 360.0f, 360.0f), 0.0f, 0.5f);
}
