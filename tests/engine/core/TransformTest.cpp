/*
 * Checks how local and world poses follow from each other when transforms are moved, turned and
 * given new parents. The expected values are worked out by hand and compared with a small
 * tolerance, since rotations round.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/Vectors.h"

using namespace eng;

TEST(Transform, WorldPoseFollowsTheParent) {
    World w;
    Transform* p = w.CreateGameObject("p")->transform();
    Transform* c = w.CreateGameObject("c", p)->transform();
    c->SetLocalPosition({0, 0, 2});
    p->SetPosition({1, 0, 0});
    p->SetEulerAngles({0, 90, 0});
    // A yaw of 90 degrees turns local +z onto world +x, so the child's offset of 2 lands at x = 1
    // + 2.
    ExpectNear(c->position(), {3, 0, 0}, 1e-4f);
    ExpectNear(c->forward(), {1, 0, 0}, 1e-4f);
    c->SetPosition({1, 5, 0});
    ExpectNear(c->localPosition(), {0, 5, 0}, 1e-4f);
}

TEST(Transform, SetParentKeepsTheWorldPoseUnlessAskedNot) {
    World w;
    Transform* a = w.CreateGameObject("a")->transform();
    Transform* b = w.CreateGameObject("b")->transform();
    a->SetPosition({5, 0, 0});
    b->SetPosition({1, 2, 3});
    b->SetParent(a);
    ExpectNear(b->position(), {1, 2, 3}, 1e-4f);
    // The local position makes up for the new parent: 1 - 5 = -4.
    ExpectNear(b->localPosition(), {-4, 2, 3}, 1e-4f);
    // With false the local values are kept, so (-4, 2, 3) now counts as the world position.
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), {-4, 2, 3}, 1e-4f);
    const uint64_t stamp = b->changeStamp();
    b->SetParent(nullptr);  // the same parent again changes nothing
    EXPECT_EQ(stamp, b->changeStamp());
}

TEST(Transform, TranslateUsesLocalAxesAndFindWalksPaths) {
    World w;
    Transform* t = w.CreateGameObject("t")->transform();
    t->SetEulerAngles({0, 90, 0});
    t->Translate({0, 0, 1});
    ExpectNear(t->position(), {1, 0, 0}, 1e-4f);
    Transform* leaf = w.CreateGameObject("leaf", w.CreateGameObject("mid", t)->transform())->transform();
    EXPECT_EQ(t->Find("mid/leaf"), leaf);
    EXPECT_EQ(t->Find("mid/none"), nullptr);
}

TEST(Transform, EulerReadBackIsNormalised) {
    World w;
    Transform* t = w.CreateGameObject("t")->transform();
    t->SetLocalEulerAngles({-30, -90, 0});
    // Angles come back between 0 and 360: -30 reads as 330 and -90 as 270.
    ExpectNear(t->localEulerAngles(), {330, 270, 0}, 1e-4f);
}
