/*
 * Checks the math types against values worked out by hand, with tolerances where results may
 * round.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "tests/support/Vectors.h"

using namespace eng;

TEST(Quaternion, AxesFollowTheLeftHandedConventions) {
    // Positive yaw turns forward towards +X; positive pitch tips it towards -Y.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(Quaternion, EulerComposesZThenXThenY) {
    Quaternion q = Quaternion::Euler(30, 40, 50);
    // The rightmost factor acts on v first: 50 degrees about Z, then 30 about X, then 40 about Y.
    Quaternion manual = Quaternion::AngleAxis(40, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(50, Vector3::forward());
    Vector3 v{0.3f, -0.5f, 0.8f};
    ExpectNear(q * v, manual * v);
}

TEST(Quaternion, EulerReadBackIsNormalisedAndRoundTrips) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},          {{-10, 0, 0}, {350, 0, 0}}, {{30, -180, 0}, {30, 180, 0}},
        {{10, 400, -45}, {10, 40, 315}}, {{89, 20, 0}, {89, 20, 0}}, {{0, 0, -90}, {0, 0, 270}},
    };
    for (const auto& c : cases) {
        // Angles come back from 0 to below 360, so -10 reads as 350 and 400 as 40. The case at
        // pitch 89 lies close to 90, where yaw and roll can no longer be told apart.
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        ExpectNear(e, c.out, 0.05f);
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(Quaternion, LookRotationFacesTheDirection) {
    Vector3 dir = Vector3{1, 0, 1}.normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    ExpectNear(Quaternion::LookRotation(Vector3::back()).eulerAngles(), {0, 180, 0}, 0.05f);
}

TEST(Quaternion, SlerpTakesTheShortWay) {
    Quaternion a = Quaternion::Euler(0, 350, 0), b = Quaternion::Euler(0, 10, 0);
    // From 350 to 10 the short way is 20 degrees through 0; the long way would have its midpoint
    // at 180.
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().y, 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 0.05f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float v = 0, x = 0;
    for (int i = 0; i < 120; ++i) {
        // v carries the speed from one call to the next. The 120 steps cover 2 s, twenty times the
        // smoothing time of 0.1.
        x = Mathf::SmoothDamp(x, 10.0f, v, 0.1f, 1.0f / 60.0f);
        EXPECT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Mathf, AnglesWrap) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::NormalizeAngle(-90), 270);
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
}

TEST(Matrix4x4, TrsAndInverse) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale acts first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
    // 0), then (3, 2, 3).
    ExpectNear(m.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3});
    ExpectNear(m.inverse().MultiplyPoint3x4({3, 2, 3}), {0, 0, 1});
}

TEST(Vector, AngleAndProjection) {
    // The angle has no sign: a clockwise quarter turn gives 90, not -90.
    EXPECT_NEAR(Vector2::Angle({1, 0}, {0, -1}), 90.0f, 1e-4f);
    ExpectNear(Vector3::ProjectOnPlane({1, 1, 0}, Vector3::up()), {1, 0, 0});
}
