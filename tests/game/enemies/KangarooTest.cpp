/*
 * Follows the first kangaroo from its wake-up to its removal, and the separate intro scene as
 * well. The rig loads the shipped template, whose hops bring it to z 2 before it hunts the player
 * at z -10. The zone tests teleport the player between trigger boxes that wake it, release it,
 * kill the player or cage it, and read the cameras, the spawn counter and the map's state. Times
 * count from the kangaroo's activation or from a zone being entered, so the steps in a test belong
 * together. The intro test uses the plain rig and needs no map.
 */
#include <gtest/gtest.h>

#include "../player/PlayRig.h"
#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/BoxActiveKangaroo.h"
#include "game/enemies/BoxCollierPlayerKangaroo.h"
#include "game/enemies/BoxDieKangaroo.h"
#include "game/enemies/BoxEndKangaroo.h"
#include "game/enemies/KangarooIntro.h"
#include "game/enemies/KangarooMovement.h"

using namespace playtest;

namespace {

// A map root with a walkable floor and the kangaroo template under it, its root
// at (0, 0, 20): hops to z 14, 8 and 2, facing -z.
struct KangarooRig : PlayRig {
    GameObject* mapRoot = nullptr;
    MapController* map = nullptr;
    GameObject* root = nullptr;
    GameObject* kangaroo = nullptr;
    KangarooMovement* km = nullptr;
    PlayerMovement* pm = nullptr;

    explicit KangarooRig(const std::string& name) : PlayRig("kangaroo-" + name) {
        AddSound("KangarooAttack", 1.0);
        map = WalkableMap(60);
        mapRoot = map->gameObject();

        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
        root = Instantiate(AssetDatabase::Get().Load<Template>("Kangaroo"), mapRoot->transform());
        // Placed before a test wakes the kangaroo, so its hop points and its later return to the
        // start are measured from here.
        root->transform()->SetLocalPosition({0, 0, 20});
        kangaroo = root->transform()->Find("Kangaroo")->gameObject();
        km = kangaroo->GetComponent<KangarooMovement>();
        pm = Pawn({0, 0, -10});
        gc->inGame = true;
        Frames(1);
    }
    Vector3 At() const { return kangaroo->transform()->position(); }
    bool Running() const { return km->anim->GetBool("Run"); }
    GameObject* Zone(const char* name, Vector3 at, Vector3 size) {
        GameObject* go = Obj(name, mapRoot);
        go->layer = 2;
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        world->FinishConstruction(go);
        return go;
    }
    // Takes world coordinates, as the map root is the parent and not the kangaroo's root.
    GameObject* Point(const char* name, Vector3 at) {
        GameObject* go = Obj(name, mapRoot);
        go->transform()->SetPosition(at);
        world->FinishConstruction(go);
        return go;
    }
    GameObject* Cam(const char* name) {
        // Starts off, so a camera found on was switched on by a zone.
        GameObject* go = Obj(name, mapRoot, false);
        world->FinishConstruction(go);
        return go;
    }
};

}  // namespace

// Counted from activation, the looks fall at 0.9, 1.9, 2.6, 9.7 and 10.2 s. The last two bracket
// the switch from hopping to hunting.
TEST(Kangaroo, HopsHuntsAndCatchesOnceAndTheReviveSendsItHoppingAgain) {
    KangarooRig r("hunt");
    // The times below hold for three hop points; with another number the hunt would begin earlier
    // or later.
    ASSERT_TRUE(r.km && r.km->aIKangaroo && r.km->anim && r.km->posMoveKangaroo.size() == 3);
    AudioSource* step = r.km->anim->gameObject()->GetComponent<AudioSource>();
    ASSERT_TRUE(step);
    // The template brings the kangaroo switched off, so its clock starts here.
    r.kangaroo->SetActive(true);  // what the wake zone does

    r.Seconds(0.9f);
    EXPECT_LT(Flat(r.At(), {0, 0, 20}), 1e-3f);
    r.Seconds(1.0f);  // mid-hop to the first point
    EXPECT_TRUE(r.Running());
    r.Seconds(0.7f);
    EXPECT_LT(Flat(r.At(), {0, 0, 14}), 1e-2f);
    EXPECT_FALSE(r.Running());
    // Between hops the agent stays off, as the hops move the kangaroo by themselves.
    EXPECT_FALSE(r.km->aIKangaroo->enabled());

    // After the last hop and its wait (10 s) it hunts the player 12 m away and catches them.
    r.Seconds(7.1f);
    EXPECT_FALSE(r.km->aIKangaroo->enabled());
    r.Seconds(0.5f);
    EXPECT_TRUE(r.km->aIKangaroo->enabled());
    EXPECT_EQ(r.km->targetKangaroo.get(), r.pm->transform());
    GameObject* killCam = r.kangaroo->transform()->Find("KillCam")->gameObject();
    bool stepped = false;  // the hop clip's landing event
    // Looks at the step sound on each frame, since a short sound could have ended before a single
    // look at the catch.
    for (int frames = 0; !killCam->activeSelf() && frames < 600; ++frames) {
        r.Frames(1);
        stepped = stepped || step->isPlaying();
    }
    ASSERT_TRUE(killCam->activeSelf());
    EXPECT_TRUE(stepped);
    EXPECT_LT(Flat(r.At(), r.pm->transform()->position()), 2.0f);
    EXPECT_FALSE(r.km->enabled());
    EXPECT_FALSE(r.km->aIKangaroo->enabled());
    EXPECT_EQ(r.km->anim->currentStateName(), "Attack");
    auto* sphere = r.kangaroo->transform()->Find("CatchZone")->gameObject()->GetComponent<SphereCollider>();
    EXPECT_FALSE(sphere->enabled());
    // The strike sound belongs to an event inside the attack clip, so it comes some time after the
    // catch.
    r.Seconds(0.5f);
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("KangarooAttack"));  // the attack clip's strike event

    // Now 0.5 + 1.6 = 2.1 s after the catch, when the loss must be complete.
    r.Seconds(1.6f);
    EXPECT_TRUE(r.ui->loseUI->gameObject()->activeSelf());
    EXPECT_FALSE(r.gc->inGame);
    EXPECT_FALSE(r.mapRoot->activeSelf());
    EXPECT_FALSE(killCam->activeSelf());
    // The catch zone, switched off with the map, hid the kangaroo's root for good.
    r.mapRoot->SetActive(true);
    EXPECT_FALSE(r.root->activeSelf());

    // The map's reset shows the root again: back at its start, hopping again.
    r.root->SetActive(true);
    // Switching the root on has to undo the whole hunt: position, heading, script and catch
    // collider.
    EXPECT_LT(Flat(r.At(), {0, 0, 20}), 1e-3f);
    EXPECT_NEAR(r.kangaroo->transform()->eulerAngles().y, 180, 0.1f);
    EXPECT_TRUE(r.km->enabled());
    EXPECT_TRUE(sphere->enabled());
    // The same 2.6 s as 0.9 + 1.0 + 0.7 in the first run, which shows that the wait and the hop
    // start over in full.
    r.Seconds(2.6f);
    EXPECT_LT(Flat(r.At(), {0, 0, 14}), 1e-2f);
}

// The three boxes are 4 m wide around x 0, 10 and -10, so they don't overlap and a teleport into
// one touches no other.
TEST(Kangaroo, WakeReleaseAndKillZones) {
    // The kill zone catches a player who walks in before the release cut-in has
    // run its 3 s, and nobody after.
    for (const float enterAfter : {1.0f, 3.2f}) {
        SCOPED_TRACE(enterAfter);
        KangarooRig r("zones");
        GameObject* wake = r.Zone("Wake", {0, 1, -30}, {4, 2, 2});
        auto* w = wake->AddComponent<BoxActiveKangaroo>();
        // One class plays both roles: with this flag set it wakes the kangaroo, and with the flag
        // left at its default, as below, it releases it.
        w->checkActive = true;
        w->activeBoxKangaroo = r.kangaroo;
        GameObject* releaseCam = r.Cam("ReleaseCam");
        GameObject* release = r.Zone("Release", {10, 1, -30}, {4, 2, 2});
        auto* rel = release->AddComponent<BoxActiveKangaroo>();
        rel->kangarooMovement = r.km;
        rel->cam = releaseCam;
        // Away from the hop points, so finding the kangaroo here proves that the release moved it.
        GameObject* spot = r.Point("ReleaseSpot", {-5, 0, 10});
        rel->posKangaroo = spot->transform();
        GameObject* dieCam = r.Cam("DieCam");
        GameObject* lane = r.Zone("Lane", {-10, 1, -30}, {4, 2, 2});
        auto* die = lane->AddComponent<BoxDieKangaroo>();
        die->kangarooMovement = r.km;
        die->cam = dieCam;

        r.pm->transform()->SetPosition({0, 0, -30});
        r.Frames(2);
        EXPECT_TRUE(r.kangaroo->activeSelf());
        EXPECT_FALSE(wake->activeSelf());

        r.pm->transform()->SetPosition({10, 0, -30});
        r.Frames(2);
        EXPECT_EQ(r.gc->vtSpawnAgain, 1);
        EXPECT_LT(Flat(r.At(), {-5, 0, 10}), 1e-3f);
        EXPECT_NEAR(r.kangaroo->transform()->eulerAngles().y, 180, 0.1f);
        EXPECT_TRUE(releaseCam->activeSelf());
        // The used box is disabled so that a second visit can't raise the spawn counter again.
        EXPECT_FALSE(release->GetComponent<BoxCollider>()->enabled());

        // The two runs fall on either side of the 3 s cut-in: after 1.0 s the kangaroo is still
        // held, after 3.2 s it's free.
        r.Seconds(enterAfter);
        r.pm->transform()->SetPosition({-10, 0, -30});
        r.Frames(2);
        const bool early = enterAfter < 3.0f;
        EXPECT_EQ(dieCam->activeSelf(), early);
        EXPECT_EQ(r.km->canMove, !early);
        // Even the early run is now 1.0 + 3.6 = 4.6 s past the release, so the cut-in has ended in
        // both runs and they differ just in the loss.
        r.Seconds(3.6f);
        EXPECT_FALSE(releaseCam->activeSelf());
        EXPECT_TRUE(r.km->canMove);
        EXPECT_EQ(r.ui->loseUI->gameObject()->activeSelf(), early);
        EXPECT_EQ(r.mapRoot->activeSelf(), !early);
        EXPECT_EQ(r.gc->vtSpawnAgain, 1);  // the release counts once
    }
}

// Counted from entering the end zone, the looks fall at 1.5, 2.1 and 3.2 s: caged on camera,
// camera off, kangaroo removed.
TEST(Kangaroo, EndZoneCagesTheHunterShowsItAndRemovesIt) {
    KangarooRig r("end");
    GameObject* endCam = r.Cam("EndCam");
    GameObject* end = r.Zone("End", {0, 1, -25}, {4, 2, 2});
    auto* e = end->AddComponent<BoxEndKangaroo>();
    e->kangarooMovement = r.km;
    e->cam = endCam;
    GameObject* cage = r.Point("Cage", {20, 0, 20});
    e->posEndKangaroo = cage->transform();
    // Starting from 3 and expecting 4 shows that the zone adds one to the counter rather than
    // setting a fixed value.
    r.gc->vtSpawnAgain = 3;
    r.kangaroo->SetActive(true);
    // Past the 10 s of hops, so the zone has to stop a kangaroo whose agent is really chasing.
    r.Seconds(10.2f);  // hunting
    ASSERT_TRUE(r.km->aIKangaroo->enabled());

    r.pm->transform()->SetPosition({0, 0, -25});
    r.Frames(2);
    EXPECT_EQ(r.gc->vtSpawnAgain, 4);
    EXPECT_FALSE(r.km->enabled());
    EXPECT_FALSE(r.Running());
    EXPECT_TRUE(endCam->activeSelf());
    r.Seconds(1.5f);
    // A hunt still running would have pulled it out of the cage towards the player by now.
    EXPECT_LT(Flat(r.At(), {20, 0, 20}), 0.1f);  // stays in the cage
    r.Seconds(0.6f);
    EXPECT_FALSE(endCam->activeSelf());
    // Taken while the object is alive, because a Ref turns empty when its object is destroyed. The
    // rig's plain pointer isn't cleared and must not be used after that.
    Ref<GameObject> gone(r.kangaroo);
    r.Seconds(1.1f);
    EXPECT_FALSE(gone);
    // Removing the kangaroo isn't a loss, so the map stays on.
    EXPECT_TRUE(r.mapRoot->activeSelf());
}

TEST(Kangaroo, IntroHopsOpensTheHatchLaysTheStickAndLeaves) {
    PlayRig r("kangaroo-intro");
    GameObject* room = r.Obj("Room");
    GameObject* k = r.Obj("IntroKangaroo", room);
    auto* intro = k->AddComponent<KangarooIntro>();
    auto point = [&](const char* name, Vector3 at) {
        GameObject* p = r.Obj(name, room);
        p->transform()->SetPosition(at);
        return Ref<Transform>(p->transform());
    };
    intro->posMoveKangaroo = {point("Hop0", {0, 0, 4}), point("Hop1", {4, 0, 4})};
    intro->posMoveKangarooEndIntro = {point("Exit0", {4, 0, 8}), point("Exit1", {8, 0, 8})};
    GameObject* hatch = r.Obj("Hatch", room);
    // The same object serves as the part that swings and as the stick's new parent, so the stick
    // moves with the hatch once it's laid down.
    intro->kinhIntro = hatch->transform();
    intro->parentKinh = hatch->transform();
    GameObject* stick = r.Obj("Stick", k);
    intro->gaykangaroo = stick->transform();
    intro->posMoveGayKangaroo = point("StickSpot", {0, 0.1f, 1});
    // One call on the room, made last, when the points, hatch and stick are all wired, so the
    // intro starts with everything in place.
    r.w().FinishConstruction(room);

    r.Seconds(2.1f);  // 0.5 s, then turn and hop to Hop0 (1 s to 2 s)
    EXPECT_LT(Flat(k->transform()->position(), {0, 0, 4}), 1e-2f);
    r.Seconds(1.9f);  // Hop1 reached at 3.2 s; the hatch swings from 2.9 s for 1.5 s
    EXPECT_LT(Flat(k->transform()->position(), {4, 0, 4}), 1e-2f);
    // At 4.0 s the swing is 1.1 s into its 1.5 s. An even turn would be near 81 of 110 degrees, so
    // 60 leaves room for easing.
    EXPECT_GT(hatch->transform()->localEulerAngles().y, 60);
    r.Seconds(1.0f);
    EXPECT_NEAR(hatch->transform()->localEulerAngles().y, 110, 0.5f);
    // The stick began as the kangaroo's child; the change of parent is what lets the kangaroo
    // leave without it.
    EXPECT_EQ(stick->transform()->parent(), hatch->transform());
    r.Seconds(3.5f);  // stick laid by 5.4 s, out by both exits by 7.9 s
    // Read in the hatch's own space. At 8.5 s the hatch has just begun to shut, which would move
    // the stick in the world but not here.
    ExpectNear(stick->transform()->localPosition(), {0, 0.1f, 1}, 1e-3f);
    EXPECT_NEAR(stick->transform()->localEulerAngles().y, 180, 0.5f);
    EXPECT_LT(Flat(k->transform()->position(), {8, 0, 8}), 1e-2f);
    r.Seconds(2.0f);  // the hatch shuts 3 s after the stick is down, over 1.5 s
    // The shutting runs from about 8.4 to 9.9 s, and this look comes at 10.5 s.
    EXPECT_NEAR(hatch->transform()->localEulerAngles().y, 0, 0.5f);
}
