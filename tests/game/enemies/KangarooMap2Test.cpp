/*
 * Runs the shipped second-stage kangaroo template through its door route, its falls and its catch.
 * The spawn counter given to the rig picks the start: 0 plays the opening kick and the walk to the
 * doors, 1 goes straight to the hunt. The template sits under a switched-off holder, so a test can
 * set up stops, doors and zones first and then call Wake to start the clock. Movement, animator
 * flags and the agent's enabled state are checked together, because the scripts switch between
 * scripted walking, hunting and lying down.
 */
#include <gtest/gtest.h>

#include "../player/PlayRig.h"
#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/BoxColliderKangarooAttackDoor.h"
#include "game/enemies/BoxCollierPlayerKangarooMap2.h"
#include "game/enemies/KangarooMap2Movement.h"
#include "game/enemies/SetKangarooMap2.h"
#include "game/enemies/SquareColliderKangaroo.h"

using namespace playtest;

namespace {

// A map root with a walkable floor and the second-stage kangaroo template under
// it, its root at (0, 0, 20) facing -z, the player far down the hall.
struct KangarooMap2Rig : PlayRig {
    GameObject* mapRoot = nullptr;
    MapController* map = nullptr;
    GameObject* root = nullptr;
    GameObject* kangaroo = nullptr;
    KangarooMap2Movement* km = nullptr;
    SetKangarooMap2* events = nullptr;
    PlayerMovement* pm = nullptr;

    KangarooMap2Rig(const std::string& name, int spawnAgain, Vector3 player = {0, 0, -20})
        : PlayRig("kangaroo2-" + name) {
        for (const char* s : {"KangarooAttack", "KangarooBreakDoor"}) AddSound(s, 1.0);
        map = WalkableMap(60);
        mapRoot = map->gameObject();
        // Set before the kangaroo can wake, since its start depends on this count.
        gc->vtSpawnAgain = spawnAgain;
        pm = Pawn(player);
        gc->inGame = true;

        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
        auto tpl = AssetDatabase::Get().Load<Template>("KangarooMap2");
        // For a moment root means the holder, which is switched off so that nothing under it runs
        // yet. After the template is placed, root is changed to the instance, and Wake reaches the
        // holder as its parent.
        root = Obj("Holder", mapRoot, false);
        world->FinishConstruction(root);
        GameObject* inst = Instantiate(tpl, root->transform());
        inst->transform()->SetLocalPosition({0, 0, 20});
        kangaroo = inst->transform()->Find("KangarooMap2")->gameObject();
        km = kangaroo->GetComponent<KangarooMap2Movement>();
        events = km->anim->gameObject()->GetComponent<SetKangarooMap2>();
        root = inst;
    }
    Vector3 At() const { return kangaroo->transform()->position(); }
    bool Param(const char* p) const { return km->anim->GetBool(p); }
    // The position is relative to the kangaroo's root at z 20, so a local z of -5 is 15 in the
    // world.
    GameObject* Point(const char* name, Vector3 local) {
        GameObject* go = Obj(name, root);
        go->transform()->SetLocalPosition(local);
        world->FinishConstruction(go);
        return go;
    }
    // Switches the kangaroo on the way the map's reset does (its holder coming on).
    void Wake() { root->transform()->parent()->gameObject()->SetActive(true); }
    GameObject* Toy(const char* name, Vector3 at, Vector3 velocity) {
        GameObject* go = Obj(name, mapRoot);
        go->SetTag("ItemAttack");
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
        auto* body = go->AddComponent<Rigidbody>();
        // Without gravity the toy keeps its height and flies straight at the kangaroo.
        body->useGravity = false;
        go->AddComponent<SquareColliderKangaroo>();
        world->FinishConstruction(go);
        // The speed is given last, once the body has been set up.
        body->SetVelocity(velocity);
        return go;
    }
};

}  // namespace

TEST(KangarooMap2, DoorRouteKicksEachZonesDoorThenHunts) {
    KangarooMap2Rig r("route", 0);
    ASSERT_TRUE(r.km && r.events && r.km->aIKangaroo);
    // One door 6 m down the hall, its stop just before it, the route's end past it.
    GameObject* stop = r.Point("Stop", {0, 0, -5});
    // Replaces the template's stops with a single one, so that the kangaroo goes through one door
    // and the times stay short.
    r.km->targetMoveKickDoor = {stop->transform()};
    GameObject* intact = r.Obj("DoorIntact", r.mapRoot);
    GameObject* broken = r.Obj("DoorBroken", r.mapRoot, false);
    GameObject* zone = r.Obj("DoorZone", r.mapRoot);
    zone->layer = 2;
    // The box is 1 m deep and covers z 15 to 16. The walk from 20 to 15 passes through it before
    // stopping, which hands the door to the event script ahead of the kick.
    zone->transform()->SetPosition({0, 1, 15.5f});
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = {3, 2, 1};
    box->isTrigger = true;
    auto* door = zone->AddComponent<BoxColliderKangarooAttackDoor>();
    door->setKangarooMap2 = r.events;
    door->doorNotBreak = intact;
    door->doorBeak = broken;
    r.world->FinishConstruction(zone);
    r.Wake();

    r.Seconds(1.9f);
    EXPECT_FALSE(r.Param("KickTheDoor"));
    r.Seconds(0.2f);
    EXPECT_TRUE(r.Param("KickTheDoor"));
    // The opening kick has no door to break yet and drops its flag at its end.
    r.Seconds(1.3f);
    EXPECT_FALSE(r.Param("KickTheDoor"));
    // The kangaroo hasn't entered the door's zone yet, so the opening kick finds nothing to swap.
    EXPECT_TRUE(intact->activeSelf());

    r.Seconds(4.0f);  // mid-walk to the stop
    EXPECT_TRUE(r.Param("Run"));
    r.Seconds(4.2f);
    EXPECT_LT(Flat(r.At(), {0, 0, 15}), 1e-2f);
    EXPECT_FALSE(r.Param("Run"));
    EXPECT_EQ(r.events->doorBreakKang.get(), broken);  // it walked through the door's zone
    EXPECT_TRUE(intact->activeSelf());
    r.Seconds(4.0f);  // 15.6 s: the kick at the door
    EXPECT_TRUE(r.Param("KickTheDoor"));
    r.Seconds(0.7f);
    EXPECT_FALSE(intact->activeSelf());
    EXPECT_TRUE(broken->activeSelf());
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("KangarooBreakDoor"));

    r.Seconds(1.0f);  // walking to the route's end, agent still off
    // The scripted walk moves the kangaroo without the agent, which comes on after the pause at
    // the route's end.
    EXPECT_FALSE(r.km->aIKangaroo->enabled());
    r.Seconds(4.9f);
    EXPECT_LT(Flat(r.At(), {0, 0, 14}), 1e-2f);
    EXPECT_FALSE(r.Param("Run"));
    r.Seconds(0.6f);
    EXPECT_TRUE(r.km->aIKangaroo->enabled());
    EXPECT_EQ(r.km->targetKangaroo.get(), r.pm->transform());
    EXPECT_TRUE(r.Param("Run"));
}

TEST(KangarooMap2, EachToyKnocksItDownOnceAndTheFallsEndResumesTheHunt) {
    KangarooMap2Rig r("toys", 1);
    r.Wake();
    r.Seconds(0.6f);  // past a revive point: straight to the hunt
    ASSERT_TRUE(r.km->aIKangaroo->enabled());
    EXPECT_FALSE(r.Param("KickTheDoor"));

    // The toy starts 3 m to the side at 15 m/s, so it needs about 0.2 s to arrive.
    GameObject* toyA = r.Toy("ToyA", r.At() + Vector3{3, 1, 0}, {-15, 0, 0});
    auto* markA = toyA->GetComponent<SquareColliderKangaroo>();
    // Stops on the frame of the hit, so the position taken below is where it fell. The cap of 60
    // frames keeps a miss from looping forever; the assertion after it reports the miss.
    for (int f = 0; f < 60 && !markA->canCollider; ++f) r.Frames(1);
    ASSERT_TRUE(markA->canCollider);
    EXPECT_FALSE(r.km->aIKangaroo->enabled());
    EXPECT_TRUE(r.Param("Fall"));
    EXPECT_FALSE(r.Param("Run"));
    const Vector3 fellAt = r.At();
    // Still down after 2 s and up again by 2.7 s, which brackets the fall.
    r.Seconds(2.0f);
    EXPECT_LT(Flat(r.At(), fellAt), 1e-2f);  // it lies where it fell
    r.Seconds(0.7f);
    EXPECT_TRUE(r.km->aIKangaroo->enabled());
    EXPECT_FALSE(r.Param("Fall"));
    EXPECT_TRUE(r.Param("Run"));

    // The same toy again does nothing; a second one knocks it down again.
    Collision again;
    // A hand-made collision delivers the used toy again without having to steer it into a moving
    // target. Its canCollider is already true, and that's what makes the kangaroo ignore it.
    again.otherCollider = toyA->GetComponent<BoxCollider>();
    r.km->OnCollisionEnter(again);
    EXPECT_TRUE(r.km->aIKangaroo->enabled());
    EXPECT_FALSE(r.Param("Fall"));
    // Thrown from the other side, with its own mark still unset, so this hit counts.
    GameObject* toyB = r.Toy("ToyB", r.At() + Vector3{-3, 1, 0}, {15, 0, 0});
    for (int f = 0; f < 60 && !toyB->GetComponent<SquareColliderKangaroo>()->canCollider; ++f) r.Frames(1);
    EXPECT_TRUE(toyB->GetComponent<SquareColliderKangaroo>()->canCollider);
    EXPECT_FALSE(r.km->aIKangaroo->enabled());
    EXPECT_TRUE(r.Param("Fall"));
}

TEST(KangarooMap2, CatchesOnceBlocksTheEndingAndHidesItselfWithTheMap) {
    KangarooMap2Rig r("catch", 1, {0, 0, 12});
    GameObject* ending = r.Obj("BoxEndGameMap2", r.mapRoot);
    auto* catcher =
        r.kangaroo->transform()->Find("CatchZone")->gameObject()->GetComponent<BoxCollierPlayerKangarooMap2>();
    ASSERT_TRUE(catcher);
    // Has to be in place before Wake, because the catch switches this object off to keep a caught
    // player from finishing the map.
    catcher->boxEndGameMap2 = ending;
    GameObject* killCam = catcher->cam.get();
    r.Wake();
    // The player stands 8 m ahead, and the loop ends on the frame the kill camera comes on, so the
    // 2.1 s below is measured from the catch itself.
    for (int f = 0; f < 600 && !killCam->activeSelf(); ++f) r.Frames(1);
    ASSERT_TRUE(killCam->activeSelf());
    EXPECT_FALSE(ending->activeSelf());
    EXPECT_FALSE(catcher->gameObject()->GetComponent<SphereCollider>()->enabled());
    EXPECT_EQ(r.km->anim->currentStateName(), "Attack");

    r.Seconds(2.1f);
    EXPECT_TRUE(r.ui->loseUI->gameObject()->activeSelf());
    EXPECT_FALSE(r.gc->inGame);
    EXPECT_FALSE(r.mapRoot->activeSelf());
    EXPECT_FALSE(killCam->activeSelf());
    r.mapRoot->SetActive(true);
    // The kangaroo's root was switched off along with the map, so bringing the map back alone must
    // not resume the hunt. Its target has been dropped too.
    EXPECT_FALSE(r.root->activeSelf());
    EXPECT_EQ(r.km->targetKangaroo.get(), nullptr);

    // Shown again, the zone catches again.
    r.root->SetActive(true);
    // The catch left this collider off; showing the root turns it on again.
    EXPECT_TRUE(catcher->gameObject()->GetComponent<SphereCollider>()->enabled());
}
