#include <gtest/gtest.h>

#include "engine/render/ViewCulling.h"

namespace eng {
namespace {

// The eye at the origin looking down +z, 60 degrees tall, 16:9, seeing 0.3 to 100 m.
ViewFrustum EyeAtOrigin() {
    const Matrix4x4 view = Matrix4x4::TRS({}, Quaternion::identity(), Vector3::one()).inverse();
    return ViewFrustum::Of(Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 100) * view);
}

WorldBox Cube(Vector3 at, float half = 0.5f) { return {at, {half, half, half}}; }

TEST(ViewCulling, OnlyBoxesWhollyOutsideTheViewAreLeftOut) {
    struct Case {
        const char* what;
        WorldBox box;
        bool seen;
    };
    const Case cases[] = {
        {"straight ahead", Cube({0, 0, 10}), true},
        {"behind the eye", Cube({0, 0, -10}), false},
        {"far off to the right", Cube({40, 0, 10}), false},
        {"far off to the left", Cube({-40, 0, 10}), false},
        {"high above", Cube({0, 30, 10}), false},
        {"past the far plane", Cube({0, 0, 120}), false},
        {"reaching back over the far plane", Cube({0, 0, 104}, 5), true},
        {"straddling the right edge", Cube({11, 0, 10}, 2), true},
        {"round the eye", Cube({0, 0, 0}, 3), true},
        {"a long wall beside the eye, running ahead", {{3, 0, 0}, {0.1f, 2, 30}}, true},
    };
    const ViewFrustum f = EyeAtOrigin();
    for (const Case& c : cases) EXPECT_EQ(f.MaySee(c.box), c.seen) << c.what;
}

TEST(ViewCulling, ATurnedEyeSeesWhereItLooks) {
    // Turned a quarter to the right, the eye looks down +x.
    const Matrix4x4 view = Matrix4x4::TRS({0, 1, 0}, Quaternion::Euler(0, 90, 0), Vector3::one()).inverse();
    const ViewFrustum f = ViewFrustum::Of(Matrix4x4::Perspective(60, 1, 0.3f, 100) * view);
    EXPECT_TRUE(f.MaySee(Cube({10, 1, 0})));
    EXPECT_FALSE(f.MaySee(Cube({0, 1, 10})));
    EXPECT_FALSE(f.MaySee(Cube({-10, 1, 0})));
}

TEST(ViewCulling, ASkinnedMeshIsBoxedWhereItsJointsPoseIt) {
    const Vector3 lo{-0.5f, 0, -0.5f}, hi{0.5f, 2, 0.5f};
    const Matrix4x4 model = Matrix4x4::TRS({0, 0, 10}, Quaternion::identity(), Vector3::one());
    // No pose: the resting box where the model stands.
    const WorldBox rest = PosedBoxAround(model, nullptr, 0, lo, hi);
    EXPECT_FLOAT_EQ(rest.center.z, 10);
    EXPECT_FLOAT_EQ(rest.extents.y, 1);
    // One joint still, one carrying its part 6 m up and 4 m along x (a leap):
    // the box spans both, so the leaping half is never culled.
    const Matrix4x4 joints[2] = {Matrix4x4::identity(),
                                 Matrix4x4::TRS({4, 6, 0}, Quaternion::identity(), Vector3::one())};
    const WorldBox posed = PosedBoxAround(model, joints, 2, lo, hi);
    EXPECT_FLOAT_EQ(posed.center.x - posed.extents.x, -0.5f);
    EXPECT_FLOAT_EQ(posed.center.x + posed.extents.x, 4.5f);
    EXPECT_FLOAT_EQ(posed.center.y + posed.extents.y, 8);
    EXPECT_FLOAT_EQ(posed.center.y - posed.extents.y, 0);
}

}  // namespace
}  // namespace eng
