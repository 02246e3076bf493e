/*
 * Steps small worlds at a fixed 0.02 s and checks how rigid bodies answer to pushes, to kinematic
 * and frozen settings, and to a support that moves or vanishes beneath them. A box here is a body
 * plus a collider that carries the body's handle, both placed at the same world position. Some
 * tests share a scene that first settles such a box on the floor, others build their own world.
 * Velocity is read right after a push, position after a loop of steps.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

constexpr float kDt = 0.02f;

struct BoxOnFloor {
    PhysicsWorld w;
    BodyHandle body;
    ColliderHandle shape;
    // Keeps the caller's mass, type and constraints but overwrites the position, so the box's
    // underside starts at 0.5 - 0.5 = 0. Ten steps, 0.2 s, settle it before a test acts.
    explicit BoxOnFloor(BodyDesc bd = {}) {
        AddFloor(w);
        bd.pose.position = {0, 0.5f, 0};
        body = w.AddBody(bd);
        shape = AddBox(w, {0, 0.5f, 0}, {1, 1, 1}, 0, false, 0, body);
        for (int i = 0; i < 10; ++i) w.Step(kDt);
    }
    void Run(float seconds) {
        // The quotient is cut to a whole number of steps: Run(3) makes 150 and Run(0.5f) makes 25.
        for (int i = 0; i < int(seconds / kDt); ++i) w.Step(kDt);
    }
};

TEST(Bodies, ImpulsePushesADynamicBoxThatSlidesToRest) {
    BoxOnFloor s;
    EXPECT_NEAR(s.w.BodyPose(s.body).position.y, 0.5f, 0.02f);
    s.w.AddBodyForce(s.body, {0, 0, -5}, ForceMode::Impulse);
    EXPECT_NEAR(s.w.BodyVelocity(s.body).z, -5.0f, 0.01f);  // mass 1
    s.Run(3);
    const Vector3 p = s.w.BodyPose(s.body).position;
    EXPECT_LT(p.z, -1.0f);
    EXPECT_NEAR(p.y, 0.5f, 0.05f);
    EXPECT_NEAR(s.w.BodyVelocity(s.body).magnitude(), 0.0f, 0.05f);
    // The collider went with it.
    EXPECT_NEAR(s.w.ColliderPose(s.shape).position.z, p.z, 1e-4f);
}

TEST(Bodies, ForceModesScaleByMass) {
    BodyDesc heavy;
    heavy.mass = 4;
    heavy.useGravity = false;
    BoxOnFloor s(heavy);
    s.w.AddBodyForce(s.body, {8, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(s.w.BodyVelocity(s.body).x, 2.0f, 1e-3f);
    s.w.SetBodyVelocity(s.body, {});
    // Mass has no say in this mode: 5 stays 5, where an impulse of 5 on mass 4 would give 1.25.
    s.w.AddBodyForce(s.body, {0, 0, 5}, ForceMode::VelocityChange);
    EXPECT_NEAR(s.w.BodyVelocity(s.body).z, 5.0f, 1e-3f);
}

TEST(Bodies, KinematicBodiesIgnoreForcesUntilMadeDynamic) {
    BodyDesc k;
    k.type = BodyType::Kinematic;
    BoxOnFloor s(k);
    s.w.AddBodyForce(s.body, {0, 0, 5}, ForceMode::Impulse);
    s.Run(0.5f);
    EXPECT_NEAR(s.w.BodyPose(s.body).position.z, 0.0f, 1e-5f);
    s.w.SetBodyType(s.body, BodyType::Dynamic);
    s.w.AddBodyForce(s.body, {0, 0, 5}, ForceMode::Impulse);
    s.Run(0.5f);
    EXPECT_GT(s.w.BodyPose(s.body).position.z, 0.5f);
}

TEST(Bodies, FrozenBodyStaysPutAndGravityCanBeOff) {
    BodyDesc frozen;
    frozen.constraints = FreezeAll;
    BoxOnFloor s(frozen);
    s.w.AddBodyForce(s.body, {3, 3, 3}, ForceMode::Impulse);
    s.Run(1);
    EXPECT_NEAR((s.w.BodyPose(s.body).position - Vector3{0, 0.5f, 0}).magnitude(), 0.0f, 1e-4f);

    PhysicsWorld w;
    BodyDesc floating;
    floating.useGravity = false;
    floating.pose.position = {0, 5, 0};
    BodyHandle b = w.AddBody(floating);
    AddBox(w, {0, 5, 0}, {1, 1, 1}, 0, false, 0, b);
    for (int i = 0; i < 50; ++i) w.Step(kDt);
    EXPECT_NEAR(w.BodyPose(b).position.y, 5.0f, 1e-4f);
}

TEST(Bodies, ARestingBoxFallsWhenItsSupportGoes) {
    PhysicsWorld w;
    // The shelf's top is at 1.5 + 0.1 = 1.6, so a one-unit box rests with its centre at 2.1; once
    // the shelf is gone it rests on the floor at 0.5.
    ColliderHandle shelf = AddBox(w, {0, 1.5f, 0}, {2, 0.2f, 2});
    AddFloor(w);
    BodyDesc bd;
    bd.pose.position = {0, 2.1f, 0};
    BodyHandle b = w.AddBody(bd);
    AddBox(w, {0, 2.1f, 0}, {1, 1, 1}, 0, false, 0, b);
    for (int i = 0; i < 300; ++i) w.Step(kDt);  // long enough to fall asleep
    EXPECT_NEAR(w.BodyPose(b).position.y, 2.1f, 0.05f);
    w.SetColliderEnabled(shelf, false);
    for (int i = 0; i < 100; ++i) w.Step(kDt);
    EXPECT_NEAR(w.BodyPose(b).position.y, 0.5f, 0.05f);
}

TEST(Bodies, AMovingColliderWakesOnlyTheBodiesItMeets) {
    PhysicsWorld w;
    AddFloor(w);
    ColliderHandle plate = AddBox(w, {0, 1.5f, 0}, {2, 0.2f, 2});  // a lift's floor under a crate
    ColliderHandle door = AddBox(w, {30, 1, 0}, {1, 2, 0.2f});     // a door across the map
    BodyDesc bd;
    bd.pose.position = {0, 2.1f, 0};
    BodyHandle crate = w.AddBody(bd);
    AddBox(w, {0, 2.1f, 0}, {1, 1, 1}, 0, false, 0, crate);
    for (int i = 0; i < 300; ++i) w.Step(kDt);
    // The door check means nothing unless the crate sleeps beforehand, so the test stops here if
    // it doesn't.
    ASSERT_TRUE(w.BodyAsleep(crate));
    for (int i = 1; i <= 50; ++i) {
        w.SetColliderPose(door, {{30, 1, 0.05f * float(i)}, Quaternion::identity(), Vector3::one()});
        w.Step(kDt);
    }
    EXPECT_TRUE(w.BodyAsleep(crate)) << "a door far away moved";
    // The lift goes down a metre: the crate follows it instead of hanging in the air.
    for (int i = 1; i <= 50; ++i) {
        // Sinks 0.02 a step to a height of 0.5, top at 0.6, which puts the crate's centre at 1.1.
        w.SetColliderPose(plate, {{0, 1.5f - 0.02f * float(i), 0}, Quaternion::identity(), Vector3::one()});
        w.Step(kDt);
    }
    for (int i = 0; i < 25; ++i) w.Step(kDt);
    EXPECT_NEAR(w.BodyPose(crate).position.y, 1.1f, 0.05f);
}

}  // namespace
