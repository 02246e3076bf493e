#include <gtest/gtest.h>

#include "engine/path/BezierSpline.h"
#include "tests/support/Vectors.h"

using namespace eng;

namespace {

// Quarter circle of radius 1 from (1,0,0) to (0,0,1) with the classic handle factor.
BezierSpline QuarterCircle() {
    const float k = 0.5522847f;
    return BezierSpline({{1, 0, 0}, {1, 0, k}, {k, 0, 1}, {0, 0, 1}});
}

}  // namespace

TEST(BezierSpline, LengthFollowsTheCurveNotTheChord) {
    EXPECT_NEAR(QuarterCircle().length(), Mathf::PI / 2, 2e-3f);
    // Handles bunched at one end: parameter speed is uneven, arc length is not.
    BezierSpline line({{0, 0, 0}, {9, 0, 0}, {9.5f, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(line.length(), 10, 1e-3f);
    ExpectNear(line.PointAtDistance(2.5f), {2.5f, 0, 0}, 5e-3f);
}

TEST(BezierSpline, PointAtHalfTheLengthIsTheMiddleOfASymmetricCurve) {
    BezierSpline s = QuarterCircle();
    const float h = std::sqrt(0.5f);
    ExpectNear(s.PointAtDistance(s.length() / 2), {h, 0, h}, 2e-3f);
    // Two segments: the half point is their shared anchor.
    BezierSpline two({{0, 0, 0}, {0, 0, 1}, {1, 0, 2}, {2, 0, 2}, {3, 0, 2}, {4, 0, 3}, {4, 0, 4}});
    ExpectNear(two.PointAtDistance(two.length() / 2), {2, 0, 2}, 5e-3f);
}

TEST(BezierSpline, DistanceIsClampedToTheEnds) {
    BezierSpline s = QuarterCircle();
    ExpectNear(s.PointAtDistance(-3), {1, 0, 0}, 1e-5f);
    ExpectNear(s.PointAtDistance(s.length() + 5), {0, 0, 1}, 1e-5f);
    // The end rotation holds past the end: the tangent there points along -x.
    ExpectNear(s.RotationAtDistance(100) * Vector3::forward(), {-1, 0, 0}, 1e-3f);
}

TEST(BezierSpline, RotationLooksAlongTheTangentWithYawOnlyOnAFlatTrack) {
    BezierSpline s = QuarterCircle();
    // Start heads +z (yaw 0), the middle heads between -x and +z (yaw 315).
    EXPECT_NEAR(s.RotationAtDistance(0).eulerAngles().y, 0, 0.1f);
    Vector3 mid = s.RotationAtDistance(s.length() / 2).eulerAngles();
    EXPECT_NEAR(mid.y, 315, 0.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, mid.x), 0, 0.1f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, mid.z), 0, 0.1f);
}

TEST(BezierSpline, ThroughPointsPassesEveryPointSmoothly) {
    std::vector<Vector3> pts{{0, 0, 0}, {5, 0, 5}, {10, 0, 0}, {15, 0, 5}};
    BezierSpline s = BezierSpline::ThroughPoints(pts);
    ASSERT_EQ(s.segmentCount(), 3);
    for (int i = 0; i < 4; ++i) ExpectNear(s.Evaluate(static_cast<float>(i)), pts[static_cast<size_t>(i)], 1e-5f);
    // Same direction leaving and entering an inner point.
    Vector3 in = s.Derivative(0.999f).normalized(), out = s.Derivative(1.001f).normalized();
    EXPECT_GT(Vector3::Dot(in, out), 0.999f);
    EXPECT_TRUE(BezierSpline::ThroughPoints({{1, 2, 3}}).empty());
    EXPECT_EQ(BezierSpline().length(), 0);
}
