/*
 * Walks capsule pawns through small scenes and checks where their feet end up: against walls, on
 * steps and ramps, after a teleport and inside shapes that must not block. MoveCharacter changes
 * the pose by itself, so no test here calls Step. A walk asks for its speed divided by 60 in each
 * frame, and the expected positions follow from that distance and the pawn's 0.5 radius.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The player's motor: a small upward walking bias, then the retained fall speed.
void WalkFrame(PhysicsWorld& w, ColliderHandle pawn, Vector3 walk) {
    // Sideways motion goes with a lift of 1.5 / 60 = 0.025; the second move then pulls down by up
    // to 40 / 60, about 0.67, to put the feet back on the ground. The y of walk is ignored.
    w.MoveCharacter(pawn, {walk.x * kDt, 1.5f * kDt, walk.z * kDt});
    w.MoveCharacter(pawn, {0, -40.0f * kDt, 0});
}

TEST(CharacterMotion, WallStopsTheCapsuleAndItSlidesAlong) {
    PhysicsWorld w;
    AddFloor(w);
    AddBox(w, {5.5f, 2, 0}, {1, 4, 40});  // wall face at x = 5
    ColliderHandle pawn = AddPawn(w, {0, 0.05f, 0});

    // Asks for 120 * 0.1 = 12 units, far past the wall, so only the wall can end the walk at 5 -
    // 0.5 = 4.5.
    for (int i = 0; i < 120; ++i) WalkFrame(w, pawn, {6, 0, 0});
    const Vector3 stopped = Feet(w, pawn);
    EXPECT_NEAR(stopped.x, 4.5f, 0.03f);  // radius away from the face
    EXPECT_NEAR(stopped.z, 0.0f, 1e-3f);

    // Pushing diagonally into the wall keeps the wall-parallel part.
    for (int i = 0; i < 60; ++i) WalkFrame(w, pawn, {6, 0, 6});
    const Vector3 slid = Feet(w, pawn);
    EXPECT_NEAR(slid.x, 4.5f, 0.03f);
    EXPECT_NEAR(slid.z, 6.0f, 0.1f);
}

TEST(CharacterMotion, StandingOnTheFloorDoesNotDrift) {
    PhysicsWorld w;
    AddFloor(w);
    ColliderHandle pawn = AddPawn(w, {1, 0.5f, 2});
    for (int i = 0; i < 30; ++i) WalkFrame(w, pawn, {});
    const Vector3 settled = Feet(w, pawn);
    EXPECT_NEAR(settled.y, 0.0f, 0.05f);
    // Ten seconds of standing, so that an error too small to see in one frame would add up.
    for (int i = 0; i < 600; ++i) WalkFrame(w, pawn, {});
    const Vector3 later = Feet(w, pawn);
    EXPECT_NEAR(later.x, 1.0f, 1e-4f);
    EXPECT_NEAR(later.z, 2.0f, 1e-4f);
    EXPECT_NEAR(later.y, settled.y, 1e-4f);
}

TEST(CharacterMotion, ClimbsLowStepsButNotHighOnes) {
    PhysicsWorld w;
    AddFloor(w);
    AddBox(w, {3, 0.1f, 0}, {2, 0.2f, 4});    // 0.2 high step at x 2..4
    AddBox(w, {3, 0.25f, 10}, {2, 0.5f, 4});  // 0.5 high block at z = 10
    ColliderHandle low = AddPawn(w, {0, 0.02f, 0});
    ColliderHandle high = AddPawn(w, {0, 0.02f, 10});
    for (int i = 0; i < 40; ++i) {
        WalkFrame(w, low, {6, 0, 0});
        WalkFrame(w, high, {6, 0, 0});
    }
    EXPECT_GT(Feet(w, low).x, 2.5f);
    EXPECT_NEAR(Feet(w, low).y, 0.2f, 0.05f);
    // The block's face is at x = 2, less the 0.5 radius.
    EXPECT_NEAR(Feet(w, high).x, 1.5f, 0.03f);
    EXPECT_NEAR(Feet(w, high).y, 0.0f, 0.05f);
}

// A ramp rising along +X with its foot at x = 0.
ColliderHandle AddRamp(PhysicsWorld& w, float degrees, float z) {
    const float len = 8;
    const float rad = degrees * 3.14159265f / 180.0f;
    ColliderDesc d;
    d.shape.size = {len, 0.2f, 4};
    d.pose.rotation = Quaternion::Euler(0, 0, degrees);
    // Centre of the slab so that its top surface passes through (0, 0, z).
    const Vector3 along{std::cos(rad), std::sin(rad), 0};
    const Vector3 up{-std::sin(rad), std::cos(rad), 0};
    // At 30 degrees and z = 0 this gives (3.464, 2) - (-0.05, 0.087) = (3.514, 1.913): half the
    // length up the slope, then half the thickness back below the surface.
    d.pose.position = along * (len / 2) - up * 0.1f + Vector3{0, 0, z};
    return w.AddCollider(d);
}

TEST(CharacterMotion, WalksUpGentleSlopesOnly) {
    PhysicsWorld w;
    AddFloor(w);
    AddRamp(w, 30, 0);
    AddRamp(w, 60, 10);
    ColliderHandle gentle = AddPawn(w, {-2, 0.02f, 0});
    ColliderHandle steep = AddPawn(w, {-2, 0.02f, 10});
    // Each pawn asks for 90 * 4 / 60 = 6 units: two to the ramp's foot and four beyond it.
    for (int i = 0; i < 90; ++i) {
        WalkFrame(w, gentle, {4, 0, 0});
        WalkFrame(w, steep, {4, 0, 0});
    }
    EXPECT_GT(Feet(w, gentle).y, 1.5f);
    EXPECT_LT(Feet(w, steep).y, 0.45f);
    EXPECT_LT(Feet(w, steep).x, 0.5f);
}

TEST(CharacterMotion, DisabledMoveIsANoOpAndPoseWritesTeleport) {
    PhysicsWorld w;
    AddFloor(w);
    ColliderHandle pawn = AddPawn(w, {0, 0.01f, 0});
    w.SetColliderEnabled(pawn, false);
    EXPECT_EQ(w.MoveCharacter(pawn, {3, 0, 0}), CollidedNone);
    EXPECT_NEAR(Feet(w, pawn).x, 0.0f, 1e-6f);

    w.SetColliderEnabled(pawn, true);
    PhysicsPose p = w.ColliderPose(pawn);
    p.position = {10, 0.01f, -3};
    w.SetColliderPose(pawn, p);
    // The move has to start from the written pose: 10 + 0.1 = 10.1.
    w.MoveCharacter(pawn, {0.1f, 0, 0});
    EXPECT_NEAR(Feet(w, pawn).x, 10.1f, 1e-4f);
    EXPECT_NEAR(Feet(w, pawn).z, -3.0f, 1e-4f);
}

TEST(CharacterMotion, OwnEntityAndTriggersDoNotBlock) {
    PhysicsWorld w;
    AddFloor(w);
    const uint64_t player = 7;
    ColliderHandle pawn = AddPawn(w, {0, 0.01f, 0}, player);
    AddBox(w, {0, 1, 0}, {1, 2, 1}, 0, false, player);  // the pawn's second shape, overlapping it
    AddBox(w, {2, 1, 0}, {1, 2, 4}, 0, true);           // a zone across the path
    for (int i = 0; i < 60; ++i) WalkFrame(w, pawn, {4, 0, 0});
    EXPECT_NEAR(Feet(w, pawn).x, 4.0f, 0.05f);
}

}  // namespace
