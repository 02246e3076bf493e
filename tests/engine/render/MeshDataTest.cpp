/*
 * Checks the generated meshes for basic shapes as plain vertex and index data, without a GL
 * context. One parameterised test applies the same geometric rules to each basic shape and
 * compares its bounds with a table. The other tests cover name lookup and what is particular to
 * one shape: facing, the capsule's straight side and the borders of a sliced quad.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/gl/MeshData.h"

namespace eng::gl {
namespace {

// The name also becomes the suffix of the generated test name, so it must be unique and hold only
// characters GoogleTest accepts there.
struct PrimitiveCase {
    const char* name;
    PrimitiveType type;
    Vector3 min, max;
};

class PrimitiveTest : public testing::TestWithParam<PrimitiveCase> {};

// Every primitive must be culled correctly (front faces wind so that the
// face normal agrees with the vertex normals), have unit normals, UVs in
// range and the editor's default extents.
TEST_P(PrimitiveTest, GeometryIsConsistent) {
    const auto& c = GetParam();
    MeshData m = MakePrimitive(c.type);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    // Must come before the triangle loop, which uses these indices unchecked; the ASSERT ends the
    // test at the first bad one.
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (const auto& v : m.vertices) {
        EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
        EXPECT_GE(v.uv.x, -1e-5f);
        EXPECT_LE(v.uv.x, 1 + 1e-5f);
        EXPECT_GE(v.uv.y, -1e-5f);
        EXPECT_LE(v.uv.y, 1 + 1e-5f);
    }
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const auto& a = m.vertices[m.indices[t]];
        const auto& b = m.vertices[m.indices[t + 1]];
        const auto& d = m.vertices[m.indices[t + 2]];
        // The cross product's length is twice the triangle's area, so zero means a degenerate
        // triangle, and its direction depends on the winding. A positive dot product with the
        // summed vertex normals means both point to the same side.
        Vector3 face = Vector3::Cross(b.position - a.position, d.position - a.position);
        ASSERT_GT(face.magnitude(), 0.0f) << "degenerate triangle " << t / 3;
        EXPECT_GT(Vector3::Dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << t / 3 << " faces inward";
    }
    Vector3 lo = m.boundsMin(), hi = m.boundsMax();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(lo[k], c.min[k], 1e-3f) << c.name << " axis " << k;
        EXPECT_NEAR(hi[k], c.max[k], 1e-3f) << c.name << " axis " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, PrimitiveTest,
    testing::Values(PrimitiveCase{"Cube", PrimitiveType::Cube, {-.5f, -.5f, -.5f}, {.5f, .5f, .5f}},
                    PrimitiveCase{"Sphere", PrimitiveType::Sphere, {-.5f, -.5f, -.5f}, {.5f, .5f, .5f}},
                    PrimitiveCase{"Capsule", PrimitiveType::Capsule, {-.5f, -1, -.5f}, {.5f, 1, .5f}},
                    PrimitiveCase{"Cylinder", PrimitiveType::Cylinder, {-.5f, -1, -.5f}, {.5f, 1, .5f}},
                    PrimitiveCase{"Plane", PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
                    PrimitiveCase{"Quad", PrimitiveType::Quad, {-.5f, -.5f, 0}, {.5f, .5f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The starting value differs from the first expected one, so an output that was never written
// would show. An unknown name must return false and leave the caller's value as it was.
TEST(PrimitiveNames, KnownNamesInAnyCaseAndUnknownRefused) {
    PrimitiveType t = PrimitiveType::Quad;
    EXPECT_TRUE(PrimitiveFromName("cube", t));
    EXPECT_EQ(t, PrimitiveType::Cube);
    EXPECT_TRUE(PrimitiveFromName("Capsule", t));
    EXPECT_EQ(t, PrimitiveType::Capsule);
    EXPECT_TRUE(PrimitiveFromName("PLANE", t));
    EXPECT_EQ(t, PrimitiveType::Plane);
    t = PrimitiveType::Sphere;
    EXPECT_FALSE(PrimitiveFromName("teapot", t));
    EXPECT_EQ(t, PrimitiveType::Sphere);
}

TEST(PrimitiveShapes, QuadFacesTheCameraAndPlaneFacesUp) {
    MeshData quad = MakeQuad();
    for (const auto& v : quad.vertices) EXPECT_EQ(v.normal, Vector3::back());
    MeshData plane = MakePlane();
    for (const auto& v : plane.vertices) EXPECT_EQ(v.normal, Vector3::up());
}

// With radius 0.5 and height 2 the caps are centred at y = -0.5 and 0.5. Vertices beyond those
// heights curve inwards and are skipped.
TEST(PrimitiveShapes, CapsuleSideIsStraightBetweenItsCaps) {
    // Points of the straight part sit exactly on the radius.
    MeshData m = MakeCapsule(0.5f, 2.0f);
    for (const auto& v : m.vertices) {
        if (std::fabs(v.position.y) > 0.5f) continue;
        float r = std::sqrt(v.position.x * v.position.x + v.position.z * v.position.z);
        EXPECT_NEAR(r, 0.5f, 1e-4f);
    }
}

TEST(PrimitiveShapes, SlicedQuadKeepsItsBordersWhenStretched) {
    // 4 x 1 quad, 0.25 borders that are a quarter of the texture each side.
    MeshData m = MakeSlicedQuad({4, 1}, {0.25f, 0.25f, 0.25f, 0.25f}, {0.25f, 0.25f, 0.25f, 0.25f});
    // Three by three cells, each of two triangles, make 9 * 6 = 54 indices.
    EXPECT_EQ(m.indices.size(), 9u * 6u);
    EXPECT_EQ(m.boundsMin(), (Vector3{-2, -0.5f, 0}));
    EXPECT_EQ(m.boundsMax(), (Vector3{2, 0.5f, 0}));
    for (const auto& v : m.vertices) {
        // Texture u 0.25 sits exactly one border in from the left edge, 0.75 one border in from the right.
        if (std::fabs(v.uv.x - 0.25f) < 1e-5f) {
            // The left edge is at -2, so a border of 0.25 ends at -1.75. Had the texture simply
            // been stretched over the width of 4, u = 0.25 would lie at -2 + 0.25 * 4 = -1.
            EXPECT_NEAR(v.position.x, -1.75f, 1e-5f);
        }
        if (std::fabs(v.uv.x - 0.75f) < 1e-5f) {
            EXPECT_NEAR(v.position.x, 1.75f, 1e-5f);
        }
    }
    // Borders wider than the quad shrink together instead of overlapping.
    MeshData tight = MakeSlicedQuad({0.2f, 1}, {0.25f, 0, 0.25f, 0}, {0.25f, 0, 0.25f, 0});
    // The quad spans only -0.1 to 0.1. A left border kept at 0.25 would end at 0.15, outside the
    // quad.
    for (const auto& v : tight.vertices) {
        EXPECT_GE(v.position.x, -0.1f - 1e-5f);
        EXPECT_LE(v.position.x, 0.1f + 1e-5f);
    }
}

}  // namespace
}  // namespace eng::gl
