/*
 * Follows one catch from start to finish: the player steps into the jester's sphere, the attack
 * takes over the view, the run is lost, and switching the map back on arms the sphere again. The
 * waits add up from the catch, so a changed wait shifts the checks after it.
 */
#include <gtest/gtest.h>

#include "../player/PlayRig.h"
#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/BoxColliderJester.h"

using namespace playtest;

TEST(BoxColliderJester, CatchesAPlayerOnceThenLosesTheRunAndARevivesRearmsIt) {
    PlayRig r("station-jester");
    r.AddSound("AttackJester", 1.0);
    GameObject* mapRoot = r.Obj("Map");
    auto* map = mapRoot->AddComponent<MapController>();
    r.world->FinishConstruction(mapRoot);
    r.gc->mapController = map;
    AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
    // Placed under the map so that losing, which switches the map off, and the later switch-on
    // both reach the jester.
    GameObject* root = Instantiate(AssetDatabase::Get().Load<Template>("StationJester"), mapRoot->transform());
    root->transform()->SetLocalPosition({0, 0, 5});
    auto* zone = root->transform()->Find("Jester")->gameObject()->GetComponent<BoxColliderJester>();
    ASSERT_TRUE(zone && zone->cam && zone->anim);
    auto* sphere = zone->gameObject()->GetComponent<SphereCollider>();
    PlayerMovement* pm = r.Pawn({0, 0, 0});
    r.gc->inGame = true;
    r.Seconds(0.5f);
    EXPECT_FALSE(zone->cam->activeSelf());  // out of reach

    pm->transform()->SetPosition({0, 0, 4});
    r.Frames(3);
    ASSERT_TRUE(zone->cam->activeSelf());
    EXPECT_FALSE(sphere->enabled());
    EXPECT_EQ(zone->anim->currentStateName(), "Attack");
    r.Seconds(0.5f);
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("AttackJester"));
    r.Seconds(2.3f);
    // After 0.5 + 2.3 = 2.8 s the run is still on; 0.3 s more must end it.
    EXPECT_FALSE(r.ui->loseUI->gameObject()->activeSelf());
    r.Seconds(0.3f);
    EXPECT_TRUE(r.ui->loseUI->gameObject()->activeSelf());
    EXPECT_FALSE(r.gc->inGame);
    EXPECT_FALSE(mapRoot->activeSelf());
    EXPECT_FALSE(zone->cam->activeSelf());

    mapRoot->SetActive(true);
    EXPECT_TRUE(sphere->enabled());
}
