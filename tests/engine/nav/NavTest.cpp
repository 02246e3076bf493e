#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "tests/support/Vectors.h"

using namespace eng;

namespace {

// A 20 x 20 floor with a wall across the middle (x -5..5 at z 0): going from
// z = -6 to z = +6 at x = 0 must walk round one of its ends.
NavMeshGeometry WalledFloor() {
    NavMeshGeometry g;
    g.AddBox({0, -0.5f, 0}, {10, 0.5f, 10});
    g.AddBox({0, 2, 0}, {5, 2, 0.5f});
    return g;
}

// True when p is closer than `margin` to the wall's footprint.
bool InsideWall(Vector3 p, float margin) {
    const float dx = std::max(0.0f, std::fabs(p.x) - 5);
    const float dz = std::max(0.0f, std::fabs(p.z) - 0.5f);
    return dx * dx + dz * dz < margin * margin;
}

struct Fixture : ::testing::Test {
    NavMesh mesh;
    void SetUp() override { ASSERT_TRUE(mesh.Build(WalledFloor())); }
};

using NavMeshTest = Fixture;
using NavCrowdTest = Fixture;

}  // namespace

TEST_F(NavMeshTest, PathGoesRoundTheWallKeepingClearance) {
    std::vector<Vector3> corners;
    bool complete = false;
    ASSERT_TRUE(mesh.FindPath({0, 0, -6}, {0, 0, 6}, corners, &complete));
    EXPECT_TRUE(complete);
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().z, -6, 0.05f);
    EXPECT_NEAR(corners.back().z, 6, 0.05f);
    EXPECT_GT(NavMesh::PathLength(corners), 12 + 4);  // the detour to a wall end and back
    for (size_t i = 1; i < corners.size(); ++i) {
        // Sample each leg: none may cut through the wall or its radius margin.
        for (float t = 0; t <= 1; t += 0.05f) {
            EXPECT_FALSE(InsideWall(Vector3::Lerp(corners[i - 1], corners[i], t), 0.25f));
        }
    }
}

TEST_F(NavMeshTest, SamplePositionSnapsToTheFloorAndRejectsFarPoints) {
    Vector3 on;
    ASSERT_TRUE(mesh.SamplePosition({3, 1.5f, 3}, on));
    EXPECT_NEAR(on.y, 0, 0.15f);
    EXPECT_NEAR(on.x, 3, 0.01f);
    EXPECT_FALSE(mesh.SamplePosition({50, 0, 50}, on));
    // The wall's top is too narrow for the agent: nothing walkable up there.
    ASSERT_TRUE(mesh.SamplePosition({0, 4, 0}, on));
    EXPECT_LT(on.y, 0.2f);
}

TEST(NavMeshBuild, BoxesAreSolidAndTiltedBoxesStayRamps) {
    NavMeshGeometry g;
    g.AddBox({0, -0.5f, 0}, {10, 0.5f, 10});
    g.AddBox({-5, 3, -5}, {1.5f, 3, 1.5f});  // a crate too tall to stand on
    // A 20 degree ramp up to a platform 2 m high.
    const float len = 6, angle = 20;
    const float rise = len * std::sin(angle * Mathf::Deg2Rad), run = len * std::cos(angle * Mathf::Deg2Rad);
    g.AddBox({5, rise / 2 - 0.1f, 0}, {1, 0.1f, len / 2}, Quaternion::Euler(-angle, 0, 0));
    g.AddBox({5, rise / 2, run / 2 + 2}, {1, rise / 2, 2});
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(g));
    Vector3 on;
    // Inside the crate there is no floor: the nearest walkable point is outside it.
    ASSERT_TRUE(mesh.SamplePosition({-5, 0, -5}, on));
    EXPECT_GT(std::max(std::fabs(on.x + 5), std::fabs(on.z + 5)), 1.5f);
    // Half way up the ramp the surface is half way up.
    ASSERT_TRUE(mesh.SamplePosition({5, 2, 0}, on));
    EXPECT_NEAR(on.y, rise / 2, 0.25f);
    std::vector<Vector3> corners;
    bool complete = false;
    ASSERT_TRUE(mesh.FindPath({5, 0, -5}, {5, rise, run / 2 + 2}, corners, &complete));
    EXPECT_TRUE(complete);
}

TEST(NavMeshBuild, FailsWithoutWalkableGeometry) {
    NavMesh mesh;
    EXPECT_FALSE(mesh.Build(NavMeshGeometry{}));
    EXPECT_FALSE(mesh.valid());
    NavMeshGeometry ceiling;  // facing down: obstructs, never walkable
    ceiling.AddTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    ceiling.AddTriangle({1, 0, 0}, {1, 0, 1}, {0, 0, 1});
    EXPECT_FALSE(mesh.Build(ceiling));
    std::vector<Vector3> corners;
    EXPECT_FALSE(mesh.FindPath({0, 0, 0}, {1, 0, 1}, corners));
}

TEST_F(NavCrowdTest, AgentWalksRoundTheWallAndStopsAtItsStoppingDistance) {
    NavCrowd crowd(mesh);
    NavAgentParams p;
    p.speed = 4;
    p.stoppingDistance = 0.5f;
    int id = crowd.Add({0, 0, -6}, 0, p);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(crowd.SetDestination(id, {0, 0, 6}));
    float lastRemaining = 1e9f;
    int steps = 0;
    for (; steps < 600 && !crowd.Arrived(id); ++steps) {
        crowd.Update(1 / 60.0f);
        EXPECT_FALSE(InsideWall(crowd.Position(id), 0.2f)) << "step " << steps;
        EXPECT_LE(crowd.Velocity(id).magnitude(), p.speed + 0.01f);
        float remaining = crowd.RemainingDistance(id);
        if (steps > 10) {
            EXPECT_LE(remaining, lastRemaining + 0.05f);
        }
        lastRemaining = remaining;
    }
    ASSERT_TRUE(crowd.Arrived(id));
    const Vector3 end = crowd.Position(id);
    EXPECT_LE(Vector3::Distance(end, {0, 0, 6}), 0.55f);
    EXPECT_GT(Vector3::Distance(end, {0, 0, 6}), 0.3f);
    EXPECT_GT(steps, 16 / 4.0f * 60);  // the detour cannot be walked faster than its length allows
    for (int i = 0; i < 30; ++i) crowd.Update(1 / 60.0f);
    EXPECT_LT(Vector3::Distance(crowd.Position(id), end), 0.01f);
}

TEST_F(NavCrowdTest, AgentTurnsTowardsItsHeadingAtItsAngularSpeed) {
    NavCrowd crowd(mesh);
    NavAgentParams p;
    p.angularSpeed = 90;
    int id = crowd.Add({-8, 0, -8}, 0, p);              // facing +z
    ASSERT_TRUE(crowd.SetDestination(id, {8, 0, -8}));  // due +x: yaw 90
    crowd.Update(0.5f);
    EXPECT_NEAR(crowd.Yaw(id), 45, 1);
    for (int i = 0; i < 60; ++i) crowd.Update(1 / 60.0f);
    EXPECT_NEAR(crowd.Yaw(id), 90, 2);
}

TEST_F(NavCrowdTest, StoppedAgentHoldsAndResumesItsDestination) {
    NavCrowd crowd(mesh);
    NavAgentParams p;
    p.acceleration = 100;
    int id = crowd.Add({-8, 0, -8}, 0, p);
    ASSERT_TRUE(crowd.SetDestination(id, {8, 0, -8}));
    for (int i = 0; i < 30; ++i) crowd.Update(1 / 60.0f);
    crowd.SetStopped(id, true);
    for (int i = 0; i < 10; ++i) crowd.Update(1 / 60.0f);  // brake
    const Vector3 held = crowd.Position(id);
    for (int i = 0; i < 60; ++i) crowd.Update(1 / 60.0f);
    EXPECT_LT(Vector3::Distance(crowd.Position(id), held), 0.01f);
    crowd.SetStopped(id, false);
    for (int i = 0; i < 600 && !crowd.Arrived(id); ++i) crowd.Update(1 / 60.0f);
    EXPECT_TRUE(crowd.Arrived(id));
}

TEST_F(NavCrowdTest, WarpReplansFromTheNewSpotAndRejectsOffMeshPoints) {
    NavCrowd crowd(mesh);
    int id = crowd.Add({-8, 0, -8}, 0, {});
    ASSERT_TRUE(crowd.SetDestination(id, {-8, 0, 8}));
    EXPECT_FALSE(crowd.Warp(id, {40, 0, 40}));
    EXPECT_LT(Flat(crowd.Position(id), {-8, 0, -8}), 0.1f);
    ASSERT_TRUE(crowd.Warp(id, {-8, 0, 7}));
    EXPECT_LT(Flat(crowd.Position(id), {-8, 0, 7}), 0.1f);
    for (int i = 0; i < 60 && !crowd.Arrived(id); ++i) crowd.Update(1 / 60.0f);
    EXPECT_TRUE(crowd.Arrived(id));  // 1 m left, not the 16 m of the old start
    EXPECT_FALSE(crowd.SetDestination(id, {40, 0, 40}));
    EXPECT_EQ(crowd.Add({40, 0, 40}, 0, {}), -1);
}

TEST_F(NavCrowdTest, AgentCatchesATargetMovingRoundTheWall) {
    NavCrowd crowd(mesh);
    NavAgentParams p;
    p.speed = 5;
    p.stoppingDistance = 1;
    int id = crowd.Add({0, 0, -8}, 0, p);
    // The target walks slower than the agent from one side of the wall to the other.
    Vector3 target{-8, 0, -3};
    bool caught = false;
    for (int i = 0; i < 900 && !caught; ++i) {
        target.z = std::min(8.0f, target.z + 2.0f / 60);
        ASSERT_TRUE(crowd.SetDestination(id, target));
        crowd.Update(1 / 60.0f);
        EXPECT_FALSE(InsideWall(crowd.Position(id), 0.2f));
        caught = Vector3::Distance(crowd.Position(id), target) < 1.2f;
    }
    EXPECT_TRUE(caught);
}

// A goal inside a closed pen lies on the mesh but cannot be reached: the agent
// walks to the nearest point outside and counts as arrived there, however far
// that is from the goal itself.
TEST(NavCrowdUnreachable, AnAgentSentIntoAClosedPenArrivesAtItsFence) {
    NavMeshGeometry g;
    g.AddBox({0, -0.5f, 0}, {10, 0.5f, 10});
    g.AddBox({5, 1.5f, 3}, {2.2f, 1.5f, 0.2f});  // the pen's four sides round (5, 5)
    g.AddBox({5, 1.5f, 7}, {2.2f, 1.5f, 0.2f});
    g.AddBox({3, 1.5f, 5}, {0.2f, 1.5f, 2.2f});
    g.AddBox({7, 1.5f, 5}, {0.2f, 1.5f, 2.2f});
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(g));
    NavCrowd crowd(mesh);
    const int id = crowd.Add({-6, 0, -6}, 0, {});
    ASSERT_TRUE(crowd.SetDestination(id, {5, 0, 5}));
    for (int i = 0; i < 900 && !crowd.Arrived(id); ++i) crowd.Update(1 / 60.0f);
    ASSERT_TRUE(crowd.Arrived(id));
    const Vector3 at = crowd.Position(id);
    EXPECT_GT(Vector3::Distance(at, {5, 0, 5}), 1.5f) << "outside the pen";
    EXPECT_LT(Vector3::Distance(at, {5, 0, 5}), 4.0f) << "at its fence";
}
