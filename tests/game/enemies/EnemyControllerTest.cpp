/*
 * Checks how a monster patrols, hunts and kills, and how trigger zones wake or redirect it.
 * EnemyRig builds one monster and one player on a small map; the tests then place both by writing
 * their positions, run a few frames and read the monster's target and flags. A kill passes through
 * the shared game controller and ends with the lose screen and the whole map switched off, and
 * switching the map on again is what re-arms the monster. Zones are not walked into: their
 * OnTriggerEnter is called directly with a chosen collider.
 */
#include <gtest/gtest.h>

#include "../player/PlayRig.h"
#include "engine/anim/Animator.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/TargetFollower.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/BoxCheckSetActiveWobWob.h"
#include "game/enemies/BoxMoveEnemy.h"
#include "game/enemies/ChangeTargetEnemy.h"
#include "game/enemies/EnemyController.h"
#include "game/player/CameraShake.h"

using namespace playtest;

namespace {

// A map root with four patrol points along x and one monster standing on the first.
struct EnemyRig : PlayRig {
    // Parent of the monster, the patrol points and the zones, so switching it off or on does the
    // same to the monster.
    GameObject* mapRoot = nullptr;
    MapController* map = nullptr;
    EnemyController* monster = nullptr;
    GameObject* killCam = nullptr;
    GameObject* hiddenAtDeath = nullptr;
    PlayerMovement* pm = nullptr;
    std::vector<Transform*> points;

    // All of the monster's references are filled in before FinishConstruction runs on the map
    // root. The same four points serve as the map's own list and as the monster's first group. The
    // player waits at z 100, too far away to disturb a patrol near the points.
    EnemyRig(const std::string& name, MonsterName mode) : PlayRig("enemy-" + name) {
        mapRoot = Obj("Map");
        map = mapRoot->AddComponent<MapController>();
        PointMove group;
        for (int i = 0; i < 4; ++i) {
            GameObject* p = Obj("Point" + std::to_string(i), mapRoot);
            p->transform()->SetPosition({10.0f * static_cast<float>(i), 0, 0});
            points.push_back(p->transform());
            group.point.push_back(p->transform());
            map->pointMoveAI.push_back(p->transform());
        }
        hiddenAtDeath = Obj("HiddenAtDeath", mapRoot);
        map->setActiveTrueObj = {hiddenAtDeath};
        GameObject* go = Obj("Monster", mapRoot);
        go->SetTag("Enemy");
        monster = go->AddComponent<EnemyController>();
        monster->pathAgent = go->AddComponent<PathAgent>();
        monster->targetSetter = go->AddComponent<TargetFollower>();
        monster->anim = go->AddComponent<Animator>();
        monster->pointMoves = {group};
        monster->monsterName = mode;
        monster->monsterType = MonsterType::BIRDS;
        killCam = Obj("KillCam", go);
        GameObject* shakeObj = Obj("Shake", killCam);
        monster->cameraShake = shakeObj->AddComponent<CameraShake>();
        monster->cameraShake->shake = shakeObj->transform();
        monster->camEnemy = killCam;
        world->FinishConstruction(mapRoot);
        gc->mapController = map;
        map->enemyController = monster;
        pm = Pawn({0, 0, 100});
        gc->inGame = true;
        Frames(1);
    }
    Transform* target() const { return monster->targetSetter->target.get(); }
    void MonsterAt(Vector3 p) { monster->transform()->SetPosition(p); }
    void PlayerAt(Vector3 p) { pm->transform()->SetPosition(p); }
};

}  // namespace

TEST(EnemyController, PatrolTurnsAtBothEndsOfTheMapList) {
    EnemyRig r("patrol", MonsterName::MOVE2POINT);
    // Standing on point 0 from the start, it has already taken point 1.
    std::vector<int> visited{r.monster->indexMove};
    // Moving the monster onto its target counts as arriving. The index climbs to the last point,
    // 3, turns back down to 0 and turns again, which gives 1, 2, 3, 2, 1, 0, 1 over six legs.
    for (int leg = 0; leg < 6; ++leg) {
        r.MonsterAt(r.target()->position());  // arrive
        r.Frames(3);
        visited.push_back(r.monster->indexMove);
        EXPECT_EQ(r.target(), r.points[static_cast<size_t>(r.monster->indexMove)]);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 2, 1, 0, 1}));
}

TEST(EnemyController, PatrolTurnsOnThePlayerAndKillsWithinFive) {
    EnemyRig r("hunt", MonsterName::MOVE2POINT);
    // The nearest patrol points are about 20.6 away, so none of them counts as reached while the
    // hunt is tested.
    r.MonsterAt({5, 0, 20});  // between points, away from them all
    r.PlayerAt({5, 0, 28});   // 8 away: hunted, not killed
    r.Frames(3);
    EXPECT_EQ(r.target(), r.pm->transform());
    EXPECT_FALSE(r.monster->isEndGame);

    r.PlayerAt({5, 0, 24});  // 4 away
    r.Frames(3);
    EXPECT_TRUE(r.monster->isEndGame);
    EXPECT_TRUE(r.gc->loseGame);
    // The kill stops play at once, but the lose screen has to wait until the attack and kill times
    // have passed.
    EXPECT_FALSE(r.gc->inGame);
    EXPECT_TRUE(r.killCam->activeSelf());
    EXPECT_FALSE(r.monster->pathAgent->enabled());
    EXPECT_FALSE(r.monster->targetSetter->enabled());
    EXPECT_FLOAT_EQ(r.pm->speed, 0.0f);

    // The two times add up to 3.5 seconds. The steps to 3.3 and 3.6 enclose that moment, before
    // and after the map goes off.
    r.Seconds(3.3f);  // birds: attack 2 s, kill 1.5 s
    EXPECT_FALSE(r.ui->loseUI->gameObject()->activeSelf());
    EXPECT_TRUE(r.mapRoot->activeSelf());
    r.Seconds(0.3f);
    EXPECT_TRUE(r.ui->loseUI->gameObject()->activeSelf());
    EXPECT_FALSE(r.mapRoot->activeSelf());
    EXPECT_FALSE(r.hiddenAtDeath->activeSelf());
    EXPECT_FALSE(r.gc->inGame);

    // A revive re-arms the monster.
    r.mapRoot->SetActive(true);
    // No frame runs between the reactivation and these checks, so the reset has to happen during
    // the activation itself.
    EXPECT_FALSE(r.monster->isEndGame);
    EXPECT_FALSE(r.killCam->activeSelf());
    EXPECT_TRUE(r.monster->pathAgent->enabled());
    EXPECT_EQ(r.monster->indexMove, 0);
}

TEST(EnemyController, OnlyTheChaserKillsOutsidePlay) {
    struct Case {
        MonsterName mode;
        bool kills;
    };
    // With inGame false and the player 3 away, CHASE and STANDSTILL both kill and only MOVE2POINT
    // holds back, so the standing monster counts here too, whatever the test's name suggests.
    for (Case c :
         {Case{MonsterName::CHASE, true}, Case{MonsterName::MOVE2POINT, false}, Case{MonsterName::STANDSTILL, true}}) {
        EnemyRig r("outside", c.mode);
        r.gc->inGame = false;
        r.MonsterAt({5, 0, 20});
        r.PlayerAt({5, 0, 23});
        r.Frames(3);
        EXPECT_EQ(r.monster->isEndGame, c.kills) << static_cast<int>(c.mode);
        EXPECT_EQ(r.gc->loseGame, c.kills) << static_cast<int>(c.mode);
    }
}

TEST(EnemyController, TheKillRunsOncePerActivation) {
    EnemyRig r("once", MonsterName::CHASE);
    // Three units from the waiting player, which is within the killing distance of five.
    r.MonsterAt({0, 0, 97});
    r.Frames(2);
    ASSERT_TRUE(r.monster->isEndGame);
    ASSERT_TRUE(r.killCam->activeSelf());
    // Still in reach on later steps: a second kill would switch the kill camera on again.
    r.killCam->SetActive(false);
    // Both traces of the first kill are wiped, so either of them coming back would reveal a second
    // one.
    r.gc->loseGame = false;
    r.Frames(30);
    EXPECT_FALSE(r.killCam->activeSelf());
    EXPECT_FALSE(r.gc->loseGame);
}

TEST(EnemyController, TriggerZonesWakeAndRegroupTheMonster) {
    EnemyRig r("zones", MonsterName::STANDSTILL);
    PointMove second;
    for (int i = 0; i < 4; ++i) {
        GameObject* p = r.Obj("Second" + std::to_string(i), r.mapRoot);
        p->transform()->SetPosition({10.0f * static_cast<float>(i), 0, 50});
        r.w().FinishConstruction(p);
        second.point.push_back(p->transform());
    }
    // This becomes group 1, the one the regroup zone should move the monster on to.
    r.monster->pointMoves.push_back(second);

    GameObject* zoneObj = r.Obj("Regroup", r.mapRoot);
    auto* regroup = zoneObj->AddComponent<ChangeTargetEnemy>();
    r.w().FinishConstruction(zoneObj);
    regroup->OnTriggerEnter(*r.pm->controller);
    EXPECT_FALSE(zoneObj->activeSelf());
    EXPECT_EQ(r.monster->indexCountMove, 1);
    // The zone puts the monster back on the first point with its agent off. The agent and the
    // patrol mode come back only after a short delay, which the 0.6 seconds below cover.
    EXPECT_FALSE(r.monster->pathAgent->enabled());
    ExpectNear(r.monster->transform()->position(), r.points[0]->position());
    r.Seconds(0.6f);
    EXPECT_EQ(r.monster->monsterName, MonsterName::MOVE2POINT);
    EXPECT_TRUE(r.monster->pathAgent->enabled());
    // Standing on the old group's first point, it moves on in the new group.
    EXPECT_EQ(r.target(), second.point[1].get());

    // The sleeper is built switched off, so being active later can only come from the wake zone.
    GameObject* sleeper = r.Obj("Sleeper", r.mapRoot, false);
    auto* sleeperCtl = sleeper->AddComponent<EnemyController>();
    r.w().FinishConstruction(sleeper);
    GameObject* wakeObj = r.Obj("Wake", r.mapRoot);
    auto* wake = wakeObj->AddComponent<BoxMoveEnemy>();
    wake->wobwob = sleeperCtl;
    r.w().FinishConstruction(wakeObj);
    wake->OnTriggerEnter(*r.pm->controller);
    EXPECT_TRUE(sleeper->activeSelf());
    EXPECT_FALSE(wakeObj->activeSelf());

    // The door zone lets the frozen monster's animator go, for the player only.
    auto* frozen = sleeper->AddComponent<Animator>();
    frozen->SetEnabled(false);
    GameObject* doorObj = r.Obj("Door", r.mapRoot);
    auto* door = doorObj->AddComponent<BoxCheckSetActiveWobWob>();
    door->animator = frozen;
    r.w().FinishConstruction(doorObj);
    // The monster gets a collider just to serve as the wrong visitor. This comes before the
    // player's entry, which uses the door zone up.
    door->OnTriggerEnter(*r.monster->gameObject()->AddComponent<BoxCollider>());
    EXPECT_TRUE(doorObj->activeSelf());
    EXPECT_FALSE(frozen->enabled());
    door->OnTriggerEnter(*r.pm->controller);
    EXPECT_FALSE(doorObj->activeSelf());
    EXPECT_TRUE(frozen->enabled());
}
