#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Interpolate.h"
#include "engine/tween/LoopTiming.h"
#include "engine/tween/Shake.h"
#include "tests/support/Vectors.h"

using namespace eng;

namespace {
float AngleBetween(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
}  // namespace

TEST(LoopTiming, MapsPlayingTimeToLoopAndPosition) {
    struct Case {
        float elapsed, duration;
        int loops;
        LoopType type;
        float t;
        int completed;
        bool finished;
    };
    const Case cases[] = {
        {0.0f, 2.0f, 1, LoopType::Restart, 0.0f, 0, false},
        {1.0f, 2.0f, 1, LoopType::Restart, 0.5f, 0, false},
        {2.0f, 2.0f, 1, LoopType::Restart, 1.0f, 1, true},
        {9.0f, 2.0f, 1, LoopType::Restart, 1.0f, 1, true},
        {0.5f, 1.0f, 0, LoopType::Restart, 0.5f, 0, false},  // 0 loops plays once
        {2.0f, 1.0f, 0, LoopType::Restart, 1.0f, 1, true},
        {2.25f, 1.0f, 3, LoopType::Restart, 0.25f, 2, false},
        {3.0f, 1.0f, 3, LoopType::Restart, 1.0f, 3, true},
        {1.25f, 1.0f, 4, LoopType::Yoyo, 0.75f, 1, false},  // on the way back
        {2.25f, 1.0f, 4, LoopType::Yoyo, 0.25f, 2, false},
        {4.0f, 1.0f, 4, LoopType::Yoyo, 0.0f, 4, true},  // even yoyo count ends at the start
        {3.0f, 1.0f, 3, LoopType::Yoyo, 1.0f, 3, true},  // odd ends at the end
        {1000.5f, 1.0f, -1, LoopType::Restart, 0.5f, 1000, false},
        {1001.5f, 1.0f, -1, LoopType::Yoyo, 0.5f, 1001, false},
        {0.0f, 0.0f, 1, LoopType::Restart, 1.0f, 1, true},  // zero length finishes at once at its end
        {0.0f, 0.0f, 2, LoopType::Yoyo, 0.0f, 2, true},
        {-1.0f, 1.0f, 1, LoopType::Restart, 0.0f, 0, false},
    };
    for (const auto& c : cases) {
        const LoopPosition p = MapLoopTime(c.elapsed, c.duration, c.loops, c.type);
        SCOPED_TRACE(testing::Message() << "elapsed " << c.elapsed << " duration " << c.duration << " loops "
                                        << c.loops);
        EXPECT_NEAR(p.t, c.t, 1e-4f);
        EXPECT_EQ(p.completedLoops, c.completed);
        EXPECT_EQ(p.finished, c.finished);
    }
}

TEST(Shake, ReturnsToTheStartAndStaysWithinItsStrength) {
    ShakeSettings s;
    s.duration = 3.0f;
    s.strength = {2.0f, 1.0f, 0.0f};
    s.vibrato = 10;
    s.randomness = 90.0f;
    const ShakePath path(s, 7);
    EXPECT_EQ(path.points().size(), 31u);  // 30 swings over 3 s at vibrato 10
    ExpectNear(path.OffsetAt(0.0f), {});
    ExpectNear(path.OffsetAt(1.0f), {});
    float largest = 0.0f;
    for (int i = 0; i <= 300; ++i) {
        const Vector3 o = path.OffsetAt(i / 300.0f);
        EXPECT_LE(std::fabs(o.x), 2.0f + 1e-4f);
        EXPECT_LE(std::fabs(o.y), 1.0f + 1e-4f);
        EXPECT_EQ(o.z, 0.0f);  // an axis with no strength never moves
        largest = std::fmax(largest, o.magnitude());
    }
    EXPECT_GT(largest, 0.5f);  // it really shakes
}

TEST(Shake, FadeOutShrinksTheSwingsAndWithoutItTheyStayFull) {
    ShakeSettings s;
    s.duration = 1.0f;
    s.strength = {1, 1, 1};
    s.vibrato = 20;
    const ShakePath faded(s, 3);
    const auto& p = faded.points();
    EXPECT_GT(p[1].magnitude(), 0.9f);
    for (size_t i = 2; i + 1 < p.size(); ++i) EXPECT_LT(p[i].magnitude(), p[i - 1].magnitude() + 1e-5f);
    EXPECT_LT(p[p.size() - 2].magnitude(), 0.1f);

    s.fadeOut = false;
    const ShakePath full(s, 3);
    for (size_t i = 1; i + 1 < full.points().size(); ++i) EXPECT_NEAR(full.points()[i].magnitude(), 1.0f, 1e-4f);
    ExpectNear(full.points().back(), {});
}

TEST(Shake, RandomnessBoundsTheTurnBetweenSwingsAndSeedsRepeat) {
    ShakeSettings s;
    s.duration = 1.0f;
    s.vibrato = 20;
    s.fadeOut = false;
    for (float randomness : {0.0f, 30.0f, 90.0f}) {
        s.randomness = randomness;
        const ShakePath path(s, 11);
        const auto& p = path.points();
        for (size_t i = 2; i + 1 < p.size(); ++i) {
            // Each swing heads back, turned at most `randomness` away from straight back.
            EXPECT_LE(Vector3::Angle(p[i], -p[i - 1]), randomness + 0.05f) << "randomness " << randomness;
        }
    }
    s.randomness = 90.0f;
    const ShakePath a(s, 5), b(s, 5), c(s, 6);
    ExpectNear(a.OffsetAt(0.3f), b.OffsetAt(0.3f), 0.0f);
    EXPECT_GT(Vector3::Distance(a.OffsetAt(0.3f), c.OffsetAt(0.3f)), 1e-3f);
}

TEST(Shake, SnappingRoundsTheShakenValue) {
    ShakeSettings s;
    s.duration = 1.0f;
    s.strength = {3, 3, 3};
    s.snapping = true;
    const ShakePath path(s, 2);
    for (int i = 0; i <= 50; ++i) {
        const Vector3 v = path.ValueAt({0.5f, 10.0f, -2.0f}, i / 50.0f);
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.y, std::round(v.y));
        EXPECT_EQ(v.z, std::round(v.z));
    }
    // A very short shake still has a swing out and back.
    s.duration = 0.01f;
    EXPECT_EQ(ShakePath(s, 2).points().size(), 3u);
}

TEST(Jump, ArcsBetweenStartAndEnd) {
    const Vector3 a{0, 1, 0}, b{4, 3, 0};
    ExpectNear(JumpPosition(a, b, 2.0f, 1, 0.0f), a);
    ExpectNear(JumpPosition(a, b, 2.0f, 1, 1.0f), b);
    ExpectNear(JumpPosition(a, b, 2.0f, 1, 0.5f), {2, 2 + 2, 0});  // apex: midpoint plus the height
    // Two hops touch down half way and peak at the quarters.
    ExpectNear(JumpPosition(a, b, 2.0f, 2, 0.5f), {2, 2, 0});
    ExpectNear(JumpPosition(a, b, 2.0f, 2, 0.25f), {1, 1.5f + 2, 0});
    // Zero jumps count as one.
    ExpectNear(JumpPosition(a, b, 2.0f, 0, 0.5f), {2, 4, 0});
}

TEST(Rotation, ShortestWayAndBeyond360TakeDifferentRoutes) {
    const Quaternion start = Quaternion::identity();
    const Vector3 startEuler = start.eulerAngles();
    // To yaw 270 the short way is -90: halfway is yaw 315 (= -45).
    const Quaternion half = RotationAt(RotateMode::Fast, start, startEuler, {0, 270, 0}, 0.5f);
    EXPECT_NEAR(AngleBetween(half, Quaternion::Euler(0, -45, 0)), 0.0f, 0.05f);
    // Beyond 360 runs the Euler angle itself: halfway to 270 is 135.
    const Quaternion far = RotationAt(RotateMode::FastBeyond360, start, startEuler, {0, 270, 0}, 0.5f);
    EXPECT_NEAR(AngleBetween(far, Quaternion::Euler(0, 135, 0)), 0.0f, 0.05f);
    // A whole turn back: the shortest way never moves, beyond 360 passes -180 halfway.
    EXPECT_NEAR(AngleBetween(RotationAt(RotateMode::Fast, start, startEuler, {0, 0, -360}, 0.5f), start), 0.0f, 0.05f);
    EXPECT_NEAR(AngleBetween(RotationAt(RotateMode::FastBeyond360, start, startEuler, {0, 0, -360}, 0.5f),
                             Quaternion::Euler(0, 0, 180)),
                0.0f, 0.05f);
    // Beyond 360 starts from the read-back (0..360), not from the angle once written:
    // written yaw -90 reads back as 270, so going to 0 turns back through 135.
    const Quaternion q = Quaternion::Euler(0, -90, 0);
    EXPECT_NEAR(AngleBetween(RotationAt(RotateMode::FastBeyond360, q, q.eulerAngles(), {0, 0, 0}, 0.5f),
                             Quaternion::Euler(0, 135, 0)),
                0.0f, 0.05f);
    // Both end exactly on the target.
    for (RotateMode m : {RotateMode::Fast, RotateMode::FastBeyond360})
        EXPECT_NEAR(AngleBetween(RotationAt(m, q, q.eulerAngles(), {10, 20, 30}, 1.0f), Quaternion::Euler(10, 20, 30)),
                    0.0f, 0.05f);
}
