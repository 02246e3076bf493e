#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/LightCulling.h"

namespace eng {
namespace {

std::vector<int> Reaching(const std::vector<LampReach>& lamps, const WorldBox& box, int max = 4) {
    int out[8] = {};
    const int n = LampsReaching(lamps, box, max, out);
    return std::vector<int>(out, out + n);
}

// A wall 20 long, 3 high, 0.2 thick, standing along x with its middle at the origin.
WorldBox Wall() { return BoxAround(Matrix4x4::identity(), {-10, 0, -0.1f}, {10, 3, 0.1f}); }

TEST(LampCulling, ALampLightsAMeshOnlyWhereItsReachMeetsTheMeshsBox) {
    struct Case {
        const char* what;
        LampReach lamp;
        bool lights;
    };
    const Case cases[] = {
        {"beside the wall's far end, out of reach of its middle", {{9, 1.5f, 2}, 3}, true},
        {"just short of the wall", {{0, 1.5f, 3.2f}, 3}, false},
        {"above the wall's top", {{0, 5.5f, 0}, 3}, true},
        {"past the wall's end", {{13.5f, 1.5f, 0}, 3}, false},
        {"inside the wall's box", {{0, 1, 0}, 0.5f}, true},
        {"with no reach at all", {{0, 1, 0}, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Reaching({c.lamp}, Wall()).size(), c.lights ? 1u : 0u) << c.what;
}

TEST(LampCulling, TurnedAndScaledMeshesAreBoxedWhereTheyStand) {
    // A unit cube stretched 10 along its own x and turned a quarter about y: it runs along z.
    const Matrix4x4 model = Matrix4x4::TRS({0, 0, 20}, Quaternion::Euler(0, 90, 0), Vector3{10, 1, 1});
    const WorldBox box = BoxAround(model, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(box.extents.z, 5.0f, 1e-4f);
    EXPECT_NEAR(box.extents.x, 0.5f, 1e-4f);
    EXPECT_EQ(Reaching({{{0, 0, 24.5f}, 1}}, box).size(), 1u) << "near its far end";
    EXPECT_EQ(Reaching({{{3, 0, 20}, 1}}, box).size(), 0u) << "beside it, where it would reach if unturned";
}

TEST(LampCulling, OfManyLampsInReachTheDeepestReachingAreKept) {
    const WorldBox box = BoxAround(Matrix4x4::identity(), {-1, -1, -1}, {1, 1, 1});
    const std::vector<LampReach> lamps{
        {{0, 0, 4}, 4},     // 3 from the box, reach 4: 0.75 of the way out
        {{0, 0, 1.5f}, 2},  // 0.5 from the box: 0.25
        {{20, 0, 0}, 5},    // out of reach
        {{0, 3, 0}, 8},     // 2 from the box, reach 8: 0.25, listed later
        {{0, 0, 0}, 1},     // inside: 0
        {{2, 0, 0}, 2},     // 1 from the box: 0.5
    };
    EXPECT_EQ(Reaching(lamps, box), (std::vector<int>{4, 1, 3, 5}));
    EXPECT_EQ(Reaching(lamps, box, 2), (std::vector<int>{4, 1}));
    EXPECT_TRUE(Reaching(lamps, box, 0).empty());
}

struct Surface {
    bool blend = false;
};
struct Draw {
    int id;
    float distance;
    Surface surface;
};

std::vector<int> Ids(const std::vector<Draw>& draws) {
    std::vector<int> ids;
    for (const Draw& d : draws) ids.push_back(d.id);
    return ids;
}

TEST(DrawOrder, SolidNearestFirstThenBlendedSolidsAsGivenAndSeeThroughFarthestFirst) {
    std::vector<Draw> solid{{1, 9, {}}, {2, 3, {true}}, {3, 0, {}}, {4, 5, {}}, {5, 1, {true}}, {6, 5, {}}};
    OrderSolidDraws(solid);
    // Equal distances keep the order they came in, so a frame never flickers between them.
    EXPECT_EQ(Ids(solid), (std::vector<int>{3, 4, 6, 1, 2, 5}));

    std::vector<Draw> seeThrough{{1, 2, {true}}, {2, 8, {true}}, {3, 5, {true}}};
    OrderSeeThroughDraws(seeThrough);
    EXPECT_EQ(Ids(seeThrough), (std::vector<int>{2, 3, 1}));
}

}  // namespace
}  // namespace eng
