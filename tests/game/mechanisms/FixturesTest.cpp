/*
 * Runs fixtures that work by themselves or when touched: a falling wall, a flickering lamp and
 * doors set off by a trigger. The first two are checked by letting game time pass and sampling
 * position or colour at moments inside a phase. The doors are set off by calling their trigger
 * handlers with tagged colliders, first with one that must be ignored and then with one that must
 * work.
 */
#include <gtest/gtest.h>

#include "../items/ItemRig.h"
#include "engine/anim/Animator.h"
#include "engine/render/Light.h"
#include "game/flow/MapController.h"
#include "game/mechanisms/BoxAnimDoor.h"
#include "game/mechanisms/BoxCloseDoor.h"
#include "game/mechanisms/BoxRotAndMoveDoor.h"
#include "game/mechanisms/ChangeLampMove.h"
#include "game/mechanisms/WallFall.h"

using namespace playtest;

namespace {

Collider* Toucher(ItemRig& r, const char* tag) {
    GameObject* go = r.Obj(std::string("Toucher") + tag);
    go->SetTag(tag);
    auto* c = go->AddComponent<BoxCollider>();
    r.w().FinishConstruction(go);
    return c;
}

}  // namespace

TEST(WallFall, OneCycleRunsRaisedShudderFallDownAndRise) {
    ItemRig r("wall-fall");
    Transform* lowered = r.Leaf("Lowered", {0, -3, 0});
    Transform* raised = r.Leaf("Raised", {0, 0, 0});
    GameObject* plate = r.Obj("Plate", nullptr, false);
    auto* wall = plate->AddComponent<WallFall>();
    wall->posMove = {lowered, raised};
    wall->timeFall = 2;
    r.w().FinishConstruction(plate);
    // The plate is built inactive and put at -1, off both stops. Switching it on must bring it to
    // the raised stop at once, before any time passes.
    plate->transform()->SetLocalPosition({0, -1, 0});
    plate->SetActive(true);
    ExpectNear(plate->transform()->localPosition(), {0, 0, 0});

    auto y = [&] { return plate->transform()->localPosition().y; };
    // Each check sits mid-phase, away from the frame that ends one.
    const struct {
        float at;  // seconds from the switch-on
        float y;
        float eps;
    } timeline[] = {
        {4.9f, 0.0f, 1e-3f},   // raised (2 s wait, then 3 s held)
        {5.5f, 0.0f, 1e-3f},   // shuddering in place
        {6.5f, -1.5f, 0.1f},   // halfway down
        {8.0f, -3.0f, 1e-3f},  // lowered
        {9.25f, -1.5f, 0.1f},  // halfway up
        {9.9f, 0.0f, 1e-3f},   // raised again: 7.5 s after the first cycle began
        {14.0f, -1.5f, 0.1f},  // and the next fall comes on time
    };
    // The table holds times from the switch-on, but Seconds waits for a span, so each step waits
    // only the difference. The times fit a cycle of 3 s held, 1 s shudder, 1 s fall, 2 s down and
    // 0.5 s rise, 7.5 s in all. The 2 s wait comes only once: the second cycle starts at 9.5 s and
    // is halfway down 4.5 s later, at 14 s.
    float now = 0;
    for (const auto& step : timeline) {
        r.Seconds(step.at - now);
        now = step.at;
        EXPECT_NEAR(y(), step.y, step.eps) << "at " << step.at << " s";
    }
}

TEST(ChangeLampMove, FlickersBetweenItsTwoColoursWhileOn) {
    ItemRig r("lamp");
    GameObject* go = r.Obj("Lamp");
    auto* shade = go->AddComponent<MeshRenderer>();
    shade->SetSharedMaterial(std::make_shared<Material>());
    auto* light = go->AddComponent<Light>();
    auto* lamp = go->AddComponent<ChangeLampMove>();
    lamp->meshRenderer = shade;
    lamp->lightLamp = light;
    const Color dim{0.2f, 0.2f, 0.2f, 1}, bright{1, 0.9f, 0.6f, 1};
    lamp->color = {dim, bright};
    r.w().FinishConstruction(go);
    r.Seconds(0.5f);
    // The test gives the light no colour of its own, so the dim one must have been set by the
    // lamp.
    EXPECT_EQ(light->color, dim);
    EXPECT_EQ(shade->material(0)->color, dim);
    r.Seconds(0.6f);  // 1.1 s
    EXPECT_EQ(light->color, bright);
    r.Seconds(0.3f);  // 1.4 s: dim again
    EXPECT_EQ(light->color, dim);
    go->SetActive(false);
    // Bright is written by hand after the switch-off. A loop still running would put dim back
    // within the 2 s, as a whole flicker is shorter than that.
    light->color = bright;
    r.Seconds(2.0f);
    EXPECT_EQ(light->color, bright);  // the loop ended with the lamp
}

TEST(DoorTriggers, CloseDoorFiresOnceAndBurstDoorsHeedOnlyMonsters) {
    ItemRig r("door-triggers");
    auto* gate = r.Item<BoxCloseDoor>("Gate");
    gate->boxCollider->isTrigger = true;
    Transform* leaf = r.Leaf("GateLeaf", {0, 0, 0});
    gate->animMove = {leaf};
    gate->movePosition = MovePosition::MOVEX;
    gate->distanceMove = 2;
    gate->OnTriggerEnter(*Toucher(r, "Enemy"));
    // The enemy comes first because the gate works only once: a wrong reaction would already show
    // in canPickUp before the player arrives.
    EXPECT_FALSE(gate->canPickUp);
    gate->OnTriggerEnter(*Toucher(r, "Player"));
    EXPECT_FALSE(gate->boxCollider->enabled());
    EXPECT_TRUE(gate->canPickUp);
    r.Seconds(0.4f);
    ExpectNear(leaf->localPosition(), {0, 0, 0});  // the item's own delays first

    // The two kinds differ on an enemy's touch: MOVE enables the animator and switches its box
    // off, while ROTATION leaves both as they were.
    for (TypeBox kind : {TypeBox::MOVE, TypeBox::ROTATION}) {
        auto* door = r.Item<BoxRotAndMoveDoor>(kind == TypeBox::MOVE ? "Burst" : "Hinged");
        door->typeBox = kind;
        GameObject* animObj = r.Obj("DoorAnim");
        auto* animator = animObj->AddComponent<Animator>();
        r.w().FinishConstruction(animObj);
        // The animator starts disabled, since enabling it is how the door is set going.
        animator->SetEnabled(false);
        door->animatorDoor = animator;
        door->OnTriggerEnter(*Toucher(r, "Player"));
        EXPECT_FALSE(animator->enabled());
        door->OnTriggerEnter(*Toucher(r, "Enemy"));
        EXPECT_EQ(animator->enabled(), kind == TypeBox::MOVE);
        EXPECT_EQ(door->boxCollider->enabled(), kind != TypeBox::MOVE);
    }
}

TEST(DoorTriggers, DoubleDoorSlidesApartAfterItsSoundAndSwitchesTheRoomMusic) {
    ItemRig r("anim-door");
    GameObject* mapObj = r.Obj("Map");
    auto* map = mapObj->AddComponent<MapController>();
    r.w().FinishConstruction(mapObj);
    r.gc->mapController = map;
    // The flower room's music flag is on at first, so the test can see it cleared as the leaf
    // room's is set.
    map->bGMRoomFlower = true;
    GameObject* go = r.Obj("LeafDoor");
    go->AddComponent<BoxCollider>()->isTrigger = true;
    auto* door = go->AddComponent<BoxAnimDoor>();
    door->door = {r.Leaf("LeafA", {0, 0, 0}), r.Leaf("LeafB", {0, 0, 0})};
    door->distanceMove = 1.4f;
    door->timeMove = 1.0f;
    door->playBGLeaf = true;
    r.w().FinishConstruction(go);

    door->OnTriggerEnter(*Toucher(r, "Enemy"));
    EXPECT_TRUE(go->GetComponent<BoxCollider>()->enabled());
    door->OnTriggerEnter(*Toucher(r, "Player"));
    EXPECT_FALSE(go->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(map->bGMRoomFlower);
    EXPECT_TRUE(map->bGMRoomLeaf);
    // The sound has to start between 0.45 and 0.55 s after the touch, before the leaves are
    // checked for movement.
    r.Seconds(0.45f);
    EXPECT_FALSE(r.Heard("OpenDoor"));
    r.Seconds(0.1f);
    EXPECT_TRUE(r.Heard("OpenDoor"));
    r.Seconds(1.0f);  // 1.55 s: moving
    EXPECT_LT(door->door[0]->localPosition().z, 0.0f);
    // A slide of 1 s already under way at 1.55 s is over by 2.55 s. The leaves then stand 1.4 to
    // either side along z, the first on the negative side.
    r.Seconds(1.0f);
    EXPECT_NEAR(door->door[0]->localPosition().z, -1.4f, 1e-3f);
    EXPECT_NEAR(door->door[1]->localPosition().z, 1.4f, 1e-3f);
}
