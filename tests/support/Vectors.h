#pragma once
// Vector checks shared by the engine and game tests.
#include <gtest/gtest.h>

#include "engine/math/Vector.h"

inline void ExpectNear(eng::Vector3 a, eng::Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << "x of (" << a.x << ", " << a.y << ", " << a.z << ")";
    EXPECT_NEAR(a.y, b.y, eps) << "y of (" << a.x << ", " << a.y << ", " << a.z << ")";
    EXPECT_NEAR(a.z, b.z, eps) << "z of (" << a.x << ", " << a.y << ", " << a.z << ")";
}

// The distance on the ground plane: agents stand at their own heights.
inline float Flat(eng::Vector3 a, eng::Vector3 b) { return eng::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
