/*
 * Plays the jester scripts in a simulated world and checks them against the clock: the chase and
 * its speed-ups, the catch zone's kill, the flower room's leap and the merge scene. One rig builds
 * the map, player and catch zone, and a second rig derived from it adds the watching jester and
 * two flowers. Most tests advance time in steps and look just before and just after an event is
 * due, so the steps add up and changing one shifts the checks after it. A loss is read from the
 * lose panel, the in-game flag and the map root together. The last test loads the shipped
 * templates and checks their references.
 */
#include <gtest/gtest.h>

#include "../player/PlayRig.h"
#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/enemies/BoxColliderJesterMap3.h"
#include "game/enemies/FlowerUpDown.h"
#include "game/enemies/JesterChaiseMovement.h"
#include "game/enemies/JesterLookMovement.h"
#include "game/enemies/SetJesterComplex.h"
#include "game/player/CameraShake.h"

using namespace playtest;

namespace {

// A map root with a walkable floor, the player at the origin.
struct JesterRig : PlayRig {
    GameObject* mapRoot = nullptr;
    PlayerMovement* pm = nullptr;

    explicit JesterRig(const std::string& name) : PlayRig("jester-" + name) {
        for (const char* s :
             {"FlowerKill", "PrepareKillPlayer", "JesterPurpleAttack", "JesterGreenAttack", "AttackJester"})
            AddSound(s, 5.0);
        mapRoot = WalkableMap(80)->gameObject();
        pm = Pawn({0, 0, 0});
        // Lost() needs this flag to have dropped, so it has to start out true for a loss to show.
        gc->inGame = true;
        Frames(1);
    }

    // A catch zone with its kill camera, on a jester at `at`.
    BoxColliderJesterMap3* CatchZone(GameObject* jester, JesterName name) {
        // The camera starts switched off, so finding it on later proves that a catch switched it
        // on.
        GameObject* cam = Obj("KillCam", jester, false);
        GameObject* shaker = Obj("Shake", cam);
        auto* shake = cam->AddComponent<CameraShake>();
        shake->shake = shaker->transform();
        GameObject* zone = Obj("CatchZone", jester);
        zone->layer = 2;
        auto* box = zone->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {1, 2, 1};
        auto* c = zone->AddComponent<BoxColliderJesterMap3>();
        c->cam = cam;
        c->jesterName = name;
        // The two objects are finished after their fields are filled in, so set-up code that runs
        // here finds the zone's camera and colour in place.
        world->FinishConstruction(cam);
        world->FinishConstruction(zone);
        return c;
    }
    // All three signs must hold at once. A failed Lost() therefore doesn't prove that none of them
    // has changed, just that the loss isn't complete.
    bool Lost() const { return ui->loseUI->gameObject()->activeSelf() && !gc->inGame && !mapRoot->activeSelf(); }
};

}  // namespace

// Time here counts from SetActive, which is why the jester is built switched off. The checks fall
// at 1.9 s and 2.1 s around the 2 s wait, then at 4.1, 6.6, 7.1, 8.1 and 21.1 s around the
// seven-second speed steps.
TEST(Jester, ChaserWaitsHuntsAndTheCombinedOneSpeedsUpEverySevenSeconds) {
    JesterRig r("chase");
    GameObject* j = r.Obj("JesterComplex", r.mapRoot, false);
    j->transform()->SetPosition({0, 0, 30});
    auto* agent = j->AddComponent<NavMeshAgent>();
    agent->speed = 1.0f;
    auto* chase = j->AddComponent<JesterChaiseMovement>();
    chase->aIJesterChaise = agent;
    chase->anim = j->AddComponent<Animator>();
    chase->timeWait = 2.0f;
    chase->jesterComplex = true;
    r.world->FinishConstruction(j);
    j->SetActive(true);

    r.Seconds(1.9f);
    EXPECT_FALSE(chase->targetJester);
    EXPECT_LT(Flat(j->transform()->position(), {0, 0, 30}), 1e-3f);
    r.Seconds(0.2f);
    EXPECT_EQ(chase->targetJester.get(), r.pm->transform());

    // Another scene holds the agent: the jester stands, the speed-up clock does not.
    r.Seconds(2.0f);
    // The component is switched off rather than the object, so the chase script goes on updating
    // while the agent can't move the jester.
    agent->SetEnabled(false);
    const Vector3 held = j->transform()->position();
    EXPECT_LT(held.z, 30.0f);
    r.Seconds(2.5f);
    EXPECT_LT(Flat(j->transform()->position(), held), 1e-3f);
    // This is 2.1 + 2.0 + 2.5 = 6.6 s after activation, still short of the first step.
    EXPECT_NEAR(agent->speed, 1.0f, 1e-4f);
    r.Seconds(0.5f);  // 7 s since activation
    EXPECT_NEAR(agent->speed, 1.3f, 1e-4f);
    agent->SetEnabled(true);
    r.Seconds(1.0f);
    // The agent now has speed 1.3, so one second can cover up to about 1.3 m; asking for 0.5 m
    // leaves room for it to get going.
    EXPECT_LT(j->transform()->position().z, held.z - 0.5f);

    r.Seconds(13.0f);  // 21 s
    // The steps at 7, 14 and 21 s multiply the speed: 1.0 becomes 1.3, 1.69 and then 2.197. Adding
    // 0.3 each time would give 1.9 and fail.
    EXPECT_NEAR(agent->speed, 1.3f * 1.3f * 1.3f, 1e-3f);
}

// Leaves jesterComplex at its default. The 15 s run passes two seven-second marks, and timeDuoi
// still being exactly zero shows that the speed-up clock never ran.
TEST(Jester, PlainChaserKeepsItsSpeed) {
    JesterRig r("plain");
    GameObject* j = r.Obj("JesterGreen", r.mapRoot);
    auto* agent = j->AddComponent<NavMeshAgent>();
    agent->speed = 2.0f;
    auto* chase = j->AddComponent<JesterChaiseMovement>();
    chase->aIJesterChaise = agent;
    r.world->FinishConstruction(j);
    r.Seconds(15.0f);
    EXPECT_EQ(agent->speed, 2.0f);
    EXPECT_EQ(chase->timeDuoi, 0.0f);
}

// Each colour gets a fresh rig, so a sound or a loss from one case can't leak into the next. NONE
// carries a null sound, which means that all three attack sounds must stay silent.
TEST(Jester, CatchZoneKillsOnceWithTheAttackSoundOfItsColour) {
    const std::pair<JesterName, const char*> cases[] = {{JesterName::PURPLE, "JesterPurpleAttack"},
                                                        {JesterName::GREEN, "JesterGreenAttack"},
                                                        {JesterName::GREENPURPLE, "AttackJester"},
                                                        {JesterName::NONE, nullptr}};
    for (const auto& [name, sound] : cases) {
        SCOPED_TRACE(static_cast<int>(name));
        JesterRig r("catch");
        GameObject* j = r.Obj("Jester", r.mapRoot);
        // The zone is 1 m wide and deep around the jester, so at 10 m the player at the origin is
        // clear of it until the test moves them.
        j->transform()->SetPosition({0, 0, 10});
        auto* agent = j->AddComponent<NavMeshAgent>();
        auto* chase = j->AddComponent<JesterChaiseMovement>();
        chase->aIJesterChaise = agent;
        r.world->FinishConstruction(j);
        BoxColliderJesterMap3* zone = r.CatchZone(j, name);
        zone->jesterChaise = chase;
        r.Frames(1);

        r.pm->transform()->SetPosition({0, 0, 10});
        // The player is teleported, so the world needs to step before the overlap can be noticed.
        r.Frames(2);
        EXPECT_TRUE(zone->cam->activeSelf());
        EXPECT_FALSE(agent->enabled());
        EXPECT_FALSE(zone->gameObject()->GetComponent<BoxCollider>()->enabled());
        // This passes as soon as one of the two is off; it doesn't ask for both.
        EXPECT_FALSE(r.hud->gameObject()->activeSelf() && r.stick->gameObject()->activeSelf());
        // Called by hand because this jester has no Animator whose clip could do it.
        zone->AudioAttackJester();
        // The null test has to come before the comparison, since building a std::string from a
        // null pointer is undefined.
        for (const char* other : {"JesterPurpleAttack", "JesterGreenAttack", "AttackJester"})
            EXPECT_EQ(r.am->CheckIfTheSoundIsOn(other), sound && std::string(sound) == other) << other;

        // Together with the next step this brackets the kill: not complete 2.4 s after the catch
        // was seen, complete by 2.6 s.
        r.Seconds(2.4f);
        EXPECT_FALSE(r.Lost());
        r.Seconds(0.2f);
        EXPECT_TRUE(r.Lost());
        EXPECT_FALSE(zone->cam->activeSelf());

        // The revive switches the map on again: the zone is armed again.
        r.mapRoot->SetActive(true);
        // The catch switched this collider off, so it must come back when the map does, or a
        // revived player could never be caught again.
        EXPECT_TRUE(zone->gameObject()->GetComponent<BoxCollider>()->enabled());
    }
}

namespace {

// The flower room: the watching jester at (0, 0, 12) lands at (0, 0, 4) and
// strikes the player; flowers at the player's feet and 3 m to the side.
struct FlowerRoom : JesterRig {
    GameObject* jesterObj = nullptr;
    JesterLookMovement* look = nullptr;
    BoxColliderJesterMap3* zone = nullptr;
    FlowerUpDown* near = nullptr;
    FlowerUpDown* side = nullptr;

    // Both flowers share one delay and are built together, so their cycles run in step. The caught
    // test relies on this to have the second flower armed as well.
    explicit FlowerRoom(const std::string& name, float delay) : JesterRig("flowers-" + name) {
        jesterObj = Obj("JesterLook", mapRoot);
        jesterObj->transform()->SetPosition({0, 0, 12});
        auto* body = jesterObj->AddComponent<BoxCollider>();
        look = jesterObj->AddComponent<JesterLookMovement>();
        look->boxJester = body;
        look->anim = jesterObj->AddComponent<Animator>();
        GameObject* landing = Obj("PosJump", mapRoot);
        landing->transform()->SetPosition({0, 0, 4});
        look->posJump = landing->transform();
        world->FinishConstruction(jesterObj);
        world->FinishConstruction(landing);
        // The catch zone sits away from the jester so only the strike ends the game.
        GameObject* holder = Obj("ZoneHolder", mapRoot);
        holder->transform()->SetPosition({30, 0, 30});
        world->FinishConstruction(holder);
        zone = CatchZone(holder, JesterName::GREENPURPLE);
        // Ties the strike to the distant zone: the leap's end can start that zone's kill and
        // camera without the player touching it.
        look->boxColliderJester = zone;
        // The base rig put the player at the origin, exactly where the near flower goes, so
        // they're moved away before the flowers exist.
        pm->transform()->SetPosition({-20, 0, -20});
        near = Flower("FlowerNear", {0, 0, 0}, delay);
        side = Flower("FlowerSide", {3, 0, 0}, delay);
        Frames(1);
    }
    FlowerUpDown* Flower(const char* name, Vector3 at, float delay) {
        GameObject* go = Obj(name, mapRoot);
        go->layer = 2;
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {0.5f, 1, 0.5f};
        auto* f = go->AddComponent<FlowerUpDown>();
        f->jester = look;
        f->timeDelayMove = delay;
        world->FinishConstruction(go);
        return f;
    }
    // An enabled trigger box is what makes a flower dangerous; while it's disabled the player can
    // stand on it without contact.
    bool Armed(FlowerUpDown* f) const { return f->gameObject()->GetComponent<BoxCollider>()->enabled(); }
};

}  // namespace

// With a delay of 1 s the first rise starts at about 1 s and the second at about 6.5 s. The looks
// at 1.75, 3.25 and 4.25 s land in the rise, the sink and the rest.
TEST(Jester, FlowersRiseAndSinkAndAreDangerousOnlyWhileMoving) {
    // The player stands away; the flowers cycle.
    FlowerRoom r("cycle", 1.0f);
    EXPECT_NEAR(r.near->transform()->localPosition().y, 0.04f, 1e-5f);
    r.Seconds(1.75f);  // mid-rise
    EXPECT_TRUE(r.Armed(r.near));
    EXPECT_NEAR(r.near->transform()->localPosition().y, 0.065f, 2e-3f);
    r.Seconds(1.5f);  // mid-sink
    EXPECT_TRUE(r.Armed(r.near));
    r.Seconds(1.0f);  // resting
    EXPECT_FALSE(r.Armed(r.near));
    EXPECT_NEAR(r.near->transform()->localPosition().y, 0.04f, 1e-4f);

    // Walking onto a resting flower does nothing.
    r.pm->transform()->SetPosition({0, 0, 0});
    r.Frames(2);
    EXPECT_FALSE(r.pm->playerDead);
    EXPECT_FALSE(r.near->checkDead);
    // The player must be gone before the next rise arms the box, or the flower would catch them
    // and the cycle check would turn into a kill.
    r.pm->transform()->SetPosition({-20, 0, -20});
    r.Frames(2);

    // The next rise starts 5.5 s after the first.
    r.Seconds(2.5f);  // 0.3 s into the second rise, 5.5 s after the first
    EXPECT_TRUE(r.Armed(r.near));
    EXPECT_GT(r.near->transform()->localPosition().y, 0.045f);
}

// Counted from the catch, the looks come at about 0.6, 1.6, 2.3, 2.7 and 5.1 s: waiting, in the
// air, landed, striking, lost. The zero delay has the flowers moving at once, so the near one is
// already armed at 0.5 s.
TEST(Jester, CaughtByAFlowerTheWatcherLeapsStrikesAndTheGameIsLost) {
    FlowerRoom r("caught", 0.0f);
    r.Seconds(0.5f);
    ASSERT_TRUE(r.Armed(r.near));
    r.pm->transform()->SetPosition({0, 0, 0});
    r.Frames(2);
    EXPECT_TRUE(r.near->checkDead);
    EXPECT_TRUE(r.pm->playerDead);
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("FlowerKill"));
    EXPECT_FALSE(r.look->boxJester->enabled());

    // A second flower leaves the caught player alone.
    r.pm->transform()->SetPosition({3, 0, 0});
    r.Frames(2);
    EXPECT_FALSE(r.side->checkDead);
    // Back to the near flower's spot, in front of the landing point, before the leap starts.
    r.pm->transform()->SetPosition({0, 0, 0});

    r.Seconds(0.6f);  // the leap is prepared, the jester still waits
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("PrepareKillPlayer"));
    EXPECT_LT(Flat(r.jesterObj->transform()->position(), {0, 0, 12}), 1e-3f);
    r.Seconds(1.0f);  // mid-leap: high above the room
    EXPECT_GT(r.jesterObj->transform()->position().y, 4.0f);
    r.Seconds(0.7f);  // landed, turning
    EXPECT_LT(Flat(r.jesterObj->transform()->position(), {0, 0, 4}), 0.1f);
    r.Seconds(0.4f);  // struck: on the player, the kill running
    EXPECT_LT(Flat(r.jesterObj->transform()->position(), r.pm->transform()->position()), 0.1f);
    EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("PrepareKillPlayer"));
    // The zone stands near (30, 0, 30), far from the player, so it was the strike and not a
    // contact that switched its camera on.
    EXPECT_TRUE(r.zone->cam->activeSelf());
    r.Seconds(2.4f);
    EXPECT_TRUE(r.Lost());

    // The revive re-arms the flower.
    r.mapRoot->SetActive(true);
    EXPECT_FALSE(r.near->checkDead);
}

// Calls the scene's methods directly, in the order a merge plays them, so no animation clip is
// needed.
TEST(Jester, MergeSceneSwapsTheJestersAndStartsTheCombinedChase) {
    JesterRig r("merge");
    GameObject* green = r.Obj("Green", r.mapRoot);
    GameObject* purple = r.Obj("Purple", r.mapRoot);
    GameObject* parent = r.Obj("MergeParent", r.mapRoot);
    GameObject* merged = r.Obj("Merged", parent, false);
    GameObject* chaser = r.Obj("Chaser", r.mapRoot, false);
    auto* chase = chaser->AddComponent<JesterChaiseMovement>();
    chase->timeWait = 0.5f;
    for (GameObject* go : {green, purple, parent, chaser}) r.world->FinishConstruction(go);
    auto* scene = parent->AddComponent<SetJesterComplex>();
    scene->jesterGreen = green;
    scene->jesterPurple = purple;
    scene->jesterGreenPurple = merged;
    scene->jesterParentGreenPurple = parent;
    scene->jesterComplexChaise = chaser;

    scene->HideJesterGreen();
    scene->HideJesterPurple();
    scene->ActiveJesterGreenPurple();
    EXPECT_FALSE(green->activeSelf());
    EXPECT_FALSE(purple->activeSelf());
    // The merged jester was built switched off under an active parent; checking the hierarchy
    // covers both.
    EXPECT_TRUE(merged->activeInHierarchy());
    scene->ActiveJesterChaise();
    // The chaser hangs from the map root, not from the merge parent, so hiding that parent leaves
    // it running.
    scene->HideJesterGreenPurple();
    EXPECT_FALSE(parent->activeSelf());
    // Just past the chaser's 0.5 s wait. It has no agent here, so picking the target is all that
    // can be checked.
    r.Seconds(0.6f);
    EXPECT_EQ(chase->targetJester.get(), r.pm->transform());
}

TEST(Jester, TemplatesComeWiredForTheChaseAndTheFlowerRoom) {
    JesterRig r("templates");
    AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
    GameObject* chaseRoot = Instantiate(AssetDatabase::Get().Load<Template>("JesterChaise"), r.mapRoot->transform());
    ASSERT_TRUE(chaseRoot);
    GameObject* jester = chaseRoot->transform()->Find("JesterChaise")->gameObject();
    auto* chase = jester->GetComponent<JesterChaiseMovement>();
    auto* zone = jester->transform()->Find("CatchZone")->gameObject()->GetComponent<BoxColliderJesterMap3>();
    ASSERT_TRUE(chase && chase->aIJesterChaise && chase->boxJester && chase->jesterComplex && zone);
    // The reference must lead to the component in this very copy, otherwise a catch would stop
    // some other jester.
    EXPECT_EQ(zone->jesterChaise.get(), chase);
    EXPECT_EQ(zone->jesterName, JesterName::GREENPURPLE);
    ASSERT_TRUE(zone->cam && zone->cam->GetComponent<CameraShake>());
    // It comes switched off because its wait starts on activation; something in the map has to
    // wake it.
    EXPECT_FALSE(jester->activeSelf());

    GameObject* patch = Instantiate(AssetDatabase::Get().Load<Template>("FlowerPatch"), r.mapRoot->transform());
    ASSERT_TRUE(patch);
    auto* flower = patch->transform()->Find("Flower")->gameObject()->GetComponent<FlowerUpDown>();
    auto* look = patch->transform()->Find("JesterLook")->gameObject()->GetComponent<JesterLookMovement>();
    ASSERT_TRUE(flower && look);
    EXPECT_EQ(flower->jester.get(), look);
    EXPECT_TRUE(look->boxColliderJester && look->boxJester && look->posJump);
    EXPECT_TRUE(look->boxColliderJester->cam);
}
