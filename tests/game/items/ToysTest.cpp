/*
 * Checks both uses of a toy item: picking it up, which hides it and raises the map's toy count,
 * and throwing, which launches the toys waiting in objAttack one per call. The tests call the
 * item's methods directly and read the outcome from active flags, rigidbodies, sounds and the
 * reward popup. Popups are closed and sounds stopped between steps, so that a later check sees
 * only what its own step caused.
 */
#include <gtest/gtest.h>

#include "ItemRig.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/MapController.h"
#include "game/items/ReleaseAttackKangarooMap2.h"

using namespace playtest;

TEST(ReleaseAttackKangarooMap2, PickingCountsTheToysAndOffersOnTheFirstOnly) {
    ItemRig r("toy-pick");
    GameObject* mapRoot = r.Obj("Map");
    auto* map = mapRoot->AddComponent<MapController>();
    r.world->FinishConstruction(mapRoot);
    r.gc->mapController = map;
    r.OffersDue(true);
    GameObject* onLauncher = r.Flag("ToyOnLauncher", false);
    // Each call builds a fresh toy, so a count that goes from 1 to 2 has to be kept on the map and
    // not on the item.
    auto pick = [&](const char* name) {
        auto* toy = r.Item<ReleaseAttackKangarooMap2>(name);
        toy->nameReward = "Stick";  // any offer the popup carries
        toy->setActiveConditionTrue = {onLauncher};
        toy->PickAttackKangarooMap2();
        EXPECT_FALSE(toy->gameObject()->activeSelf());
        EXPECT_TRUE(r.Heard("PickKey"));
    };

    pick("Bear");
    EXPECT_EQ(map->numToyMap2, 1);
    EXPECT_TRUE(r.RewardsShown());
    EXPECT_TRUE(onLauncher->activeSelf());
    r.CloseRewards();
    pick("Duck");
    EXPECT_EQ(map->numToyMap2, 2);
    EXPECT_FALSE(r.RewardsShown());
}

TEST(ReleaseAttackKangarooMap2, EachThrowLaunchesTheNextWaitingToyAlongTheLaunchersAim) {
    ItemRig r("toy-throw");
    r.OffersDue(true);
    GameObject* room = r.Flag("Room", true);
    GameObject* launcherGo = r.Obj("Launcher");
    GameObject* aim = r.Obj("Aim", launcherGo);
    // The aim sits at height 5 and z 0 while the toys wait near y 0.5 and z 10, so a toy later
    // found at the aim's height and depth must have been moved there before its launch.
    aim->transform()->SetPosition({0, 5, 0});
    aim->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // forward is +x
    r.world->FinishConstruction(launcherGo);
    auto* thrower = r.Item<ReleaseAttackKangarooMap2>("Thrower");
    thrower->nameReward = "Stick";
    thrower->posAttack = aim->transform();
    thrower->parentRoom = room->transform();
    thrower->force = 10;
    // Three toys on the launcher; the middle one is hidden (not yet placed).
    for (int i = 0; i < 3; ++i) {
        GameObject* toy = r.Obj("Toy" + std::to_string(i), launcherGo, i != 1);
        toy->transform()->SetPosition({-5.0f + i, 0.5f, 10});
        toy->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
        auto* body = toy->AddComponent<Rigidbody>();
        body->isKinematic = true;
        // Gravity stays off in flight as well: half a second of it would drop the toy by over a
        // metre, and y is expected to stay at 5.
        body->useGravity = false;
        r.world->FinishConstruction(toy);
        thrower->objAttack.push_back(toy);
    }
    auto body = [&](int i) { return thrower->objAttack[i]->GetComponent<Rigidbody>(); };

    thrower->ReleaseAtKangarooMap2();
    EXPECT_TRUE(r.RewardsShown());
    EXPECT_TRUE(r.Heard("PickKey"));
    EXPECT_FALSE(body(0)->isKinematic);
    EXPECT_EQ(thrower->objAttack[0]->transform()->parent(), room->transform());
    r.Seconds(0.5f);
    const Vector3 at = thrower->objAttack[0]->transform()->position();
    EXPECT_GT(at.x, 1.0f);  // flying along the aim from its point
    EXPECT_NEAR(at.z, 0, 1e-2f);
    EXPECT_NEAR(at.y, 5, 1e-2f);

    // The second throw skips the hidden toy; with none left a throw does nothing.
    r.CloseRewards();
    r.StopAllEffects();
    thrower->ReleaseAtKangarooMap2();
    EXPECT_FALSE(r.RewardsShown());
    // A body that is still kinematic is the sign that its toy was never launched.
    EXPECT_TRUE(body(1)->isKinematic);
    EXPECT_FALSE(body(2)->isKinematic);
    r.StopAllEffects();
    thrower->ReleaseAtKangarooMap2();
    EXPECT_FALSE(r.Heard("PickKey"));
    EXPECT_TRUE(body(1)->isKinematic);
    EXPECT_EQ(thrower->countAttack, 3);
}
