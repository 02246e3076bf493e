/*
 * Checks which colliders a physics world reports to ray and sphere queries, and that masks,
 * trigger flags and the enabled state filter them. Each test builds its own PhysicsWorld with the
 * AddBox and AddFloor helpers, keeps the returned handles and compares them with what the queries
 * report. The ray table shares one Row, which works because its cases query the world without
 * altering it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

// Boxes along +Z from the origin: near (z=2, layer 0), zone (z=4, trigger),
// ignored (z=6, ignore-raycast layer), far (z=8, layer 5), off (z=10, disabled).
struct Row {
    PhysicsWorld w;
    ColliderHandle near_, zone, ignored, far_, off;
    Row() {
        near_ = AddBox(w, {0, 0, 2}, {1, 1, 1}, 0);
        zone = AddBox(w, {0, 0, 4}, {1, 1, 1}, 0, true);
        ignored = AddBox(w, {0, 0, 6}, {1, 1, 1}, kIgnoreRaycastLayer);
        far_ = AddBox(w, {0, 0, 8}, {1, 1, 1}, 5);
        off = AddBox(w, {0, 0, 10}, {1, 1, 1}, 0);
        w.SetColliderEnabled(off, false);
    }
};

// Boxes are 1 deep, so each front face lies 0.5 before its centre: from the origin near_ is met at
// 2 - 0.5 = 1.5, and a reach of 1.4 falls short. From z=3 without triggers, the ray passes zone
// and ignored and meets far_ at 7.5 - 3 = 4.5.
TEST(Raycast, NearestHitUnderMasksAndFlags) {
    Row r;
    const ColliderHandle none{};
    struct Case {
        const char* what;
        Vector3 origin;
        QueryFilter filter;
        float maxDistance;
        // A pointer to member lets the table name a handle before it is tied to a Row; r.*c.expect
        // reads it later.
        ColliderHandle Row::*expect;  // null member = no hit
        float distance;
    };
    const QueryFilter all{kAllLayers, true};
    const Case cases[] = {
        {"nearest first", {0, 0, 0}, {}, 100, &Row::near_, 1.5f},
        {"out of reach", {0, 0, 0}, {}, 1.4f, nullptr, 0},
        {"trigger when asked", {0, 0, 3}, {}, 100, &Row::zone, 0.5f},
        {"trigger skipped", {0, 0, 3}, {kDefaultRaycastLayers, false}, 100, &Row::far_, 4.5f},
        {"ignore-raycast layer skipped by default", {0, 0, 5}, {}, 100, &Row::far_, 2.5f},
        {"named in the mask, it is hit", {0, 0, 5}, all, 100, &Row::ignored, 0.5f},
        {"layer left out of the mask", {0, 0, 7}, {~(1 << 5), true}, 100, nullptr, 0},
        {"disabled never hit", {0, 0, 9}, all, 100, nullptr, 0},
        {"origin inside a collider skips it", {0, 0, 2}, {}, 100, &Row::zone, 1.5f},
    };
    (void)none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsRayHit hit;
        const bool got = r.w.Raycast(c.origin, {0, 0, 1}, c.maxDistance, hit, c.filter);
        if (!c.expect) {
            EXPECT_FALSE(got);
            continue;
        }
        ASSERT_TRUE(got);
        EXPECT_EQ(hit.collider, r.*c.expect);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray travels along +Z, so the face it strikes looks back along -Z.
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
}

TEST(Raycast, HitsBodiesAndTheirChildShapes) {
    PhysicsWorld w;
    BodyDesc bd;
    bd.type = BodyType::Kinematic;
    bd.pose.position = {0, 0, 5};
    BodyHandle b = w.AddBody(bd);
    ColliderHandle a = AddBox(w, {-2, 0, 5}, {1, 1, 1}, 0, false, 0, b);
    ColliderHandle c = AddBox(w, {2, 0, 5}, {1, 1, 1}, 3, false, 0, b);
    PhysicsRayHit hit;
    ASSERT_TRUE(w.Raycast({-2, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, a);
    ASSERT_TRUE(w.Raycast({2, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, c);
    // The mask drops layer 3, and the other box spans only x -2.5 to -1.5, so nothing is left on
    // this line.
    EXPECT_FALSE(w.Raycast({2, 0, 0}, {0, 0, 1}, 100, hit, {~(1 << 3), true}));
}

TEST(OverlapSphere, FindsWhatItTouchesOnTheMask) {
    PhysicsWorld w;
    ColliderHandle ground = AddFloor(w);
    ColliderHandle wall = AddBox(w, {3, 1, 0}, {1, 2, 1}, 4);
    ColliderHandle zone = AddBox(w, {0, 1, 3}, {1, 2, 1}, 0, true);

    auto has = [](const std::vector<ColliderHandle>& v, ColliderHandle c) {
        return std::find(v.begin(), v.end(), c) != v.end();
    };
    // The sphere's lowest point is 0.1 - 0.2 = -0.1, just below the floor's top at 0.
    auto feet = w.OverlapSphere({0, 0.1f, 0}, 0.2f, {kAllLayers, true});
    EXPECT_EQ(feet.size(), 1u);
    EXPECT_TRUE(has(feet, ground));
    EXPECT_FALSE(w.CheckSphere({0, 0.3f, 0}, 0.2f));  // a gap of 0.1
    EXPECT_FALSE(w.CheckSphere({0, 0.1f, 0}, 0.2f, {1 << 4, true}));

    // The nearest points of wall and zone are each 1 away in both x and z, about 1.41, and the
    // floor is 1 below, so a radius of 1.6 touches all three.
    auto wide = w.OverlapSphere({1.5f, 1, 1.5f}, 1.6f, {kAllLayers, true});
    EXPECT_TRUE(has(wide, wall));
    EXPECT_TRUE(has(wide, zone));
    EXPECT_TRUE(has(wide, ground));
    auto solid = w.OverlapSphere({1.5f, 1, 1.5f}, 1.6f, {kAllLayers, false});
    EXPECT_FALSE(has(solid, zone));

    w.SetColliderEnabled(wall, false);
    EXPECT_FALSE(has(w.OverlapSphere({3, 1, 0}, 0.3f, {kAllLayers, true}), wall));
}

}  // namespace
