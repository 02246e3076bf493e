// Slides: the ride with the look suspended and the pawn's shapes off, and the
// end-of-stage slide that moves the game to the next stage mid-ride and
// carries the player on into it; the stage advance's progress bookkeeping.
#include <filesystem>

#include "../player/PlayRig.h"
#include "engine/content/Content.h"
#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/drone/DroneMovement.h"
#include "game/flow/StageAdvance.h"
#include "game/mechanisms/Slide.h"
#include "game/player/SelectionManager.h"
#include "game/services/FirebaseLog.h"
#include "game/storage/PreConsts.h"

using namespace playtest;

namespace {

using Names = std::vector<std::string>;

// Two-stage play world: stage 0 is active, stage 1 waits inactive, and the pawn and drone come
// from the real templates. MakeSlide adds a slide to stage 0, Path supplies its ride, and the
// tests judge the outcome through Riding() and Events().
struct SlideRig : PlayRig {
    MapController* map = nullptr;
    GameObject* stage0 = nullptr;
    GameObject* stage1 = nullptr;
    PlayerMovement* pm = nullptr;
    DroneMovement* drone = nullptr;
    // Index of the first log line Events() has not read yet. It can start at 0 because the
    // constructor clears the log as its last step.
    size_t seenLog = 0;

    explicit SlideRig(const std::string& name) : PlayRig("slide-" + name) {
        // The templates loaded below come from this folder, so the root has to be set before the
        // first Load.
        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
        GameObject* fb = Obj("Analytics");
        fb->AddComponent<FirebaseLog>();
        world->FinishConstruction(fb);

        GameObject* mapObj = Obj("Map1");
        map = mapObj->AddComponent<MapController>();
        stage0 = Obj("Stage0", mapObj);
        // Inactive from the start, so a test can tell that the stage switch turned it on.
        stage1 = Obj("Stage1", mapObj, false);
        GameObject* dronePoint = Obj("DronePoint1", stage1);
        dronePoint->transform()->SetPosition({100, 2, 0});
        world->FinishConstruction(mapObj);
        map->mapActive = {stage0, stage1};
        // Indexed by stage. Slot 0 is null because no test here advances into stage 0; slot 1 is
        // where the drone must stand after the switch.
        map->posLoadDroneGame = {nullptr, dronePoint->transform()};
        gc->mapController = map;
        gc->inGame = true;

        GameObject* canvas = hud->gameObject();
        hud->uIEndGame = Obj("EndOverlay", canvas, false);
        hud->uIPlayGame = Obj("TitleCard", canvas, false);
        for (int s = 0; s < 2; ++s) {
            // One mission text and one picture per stage, with only stage 0's showing, so the
            // index that is active tells which stage the HUD presents.
            hud->tutorials.txtMis.push_back(Obj("Mission" + std::to_string(s), canvas, s == 0));
            hud->tutorials.imgMis.push_back(Obj("MissionPicture" + std::to_string(s), canvas, s == 0));
        }
        Prefs::SAVE_DROP_HIDE_TUTORIALS = 1;
        // Comes after the overlays and mission lists are filled, so code that runs on activation
        // finds them set.
        hud->gameObject()->SetActive(true);

        GameObject* p =
            Instantiate(AssetDatabase::Get().Load<Template>("Player"), Vector3{0, 0, 0}, Quaternion::identity());
        pm = p->GetComponent<PlayerMovement>();
        pm->speed = 5;
        gc->playerMovement = pm;
        GameObject* d =
            Instantiate(AssetDatabase::Get().Load<Template>("Drone"), Vector3{-3, 1.5f, 0}, Quaternion::identity());
        drone = d->GetComponent<DroneMovement>();
        gc->droneMovement = drone;
        Frames(2);
        // Drops what the setup logged, so that the first Events() call reports only what the test
        // itself caused.
        Log::Clear();
    }

    // The path hangs under the given parent and so goes inactive with that stage.
    WaypointPath* Path(const std::string& name, std::vector<Vector3> points, GameObject* parent) {
        GameObject* go = Obj(name, parent);
        auto* path = go->AddComponent<WaypointPath>();
        path->points = std::move(points);
        world->FinishConstruction(go);
        return path;
    }

    // The default spot is 3 m ahead of the pawn's spawn point. The box is 1 m deep, so its near
    // face is at z = 2.5 and a pawn walking along +z runs into it. pathSlideNextMap is left for
    // the end-of-stage tests to set.
    Slide* MakeSlide(bool endsStage, std::vector<Vector3> ride, Vector3 at = {0, 1, 3}) {
        GameObject* go = Obj("Slide", stage0);
        go->SetTag("Items");
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 1};
        go->AddComponent<MeshRenderer>();
        auto* slide = go->AddComponent<Slide>();
        slide->typeItem = TypeItem::SLIDE;
        slide->statusItem = StatusItem::RELEASE;
        slide->speedLine = 6;
        slide->slideEndGame = endsStage;
        world->FinishConstruction(go);
        slide->pathPlayer = Path("Ride", std::move(ride), stage0);
        return slide;
    }

    // The analytics events sent since the last call, in order.
    Names Events() {
        Names out;
        const auto lines = Log::Lines();
        const std::string sent = "Analytics.LogEvent(\"";
        for (size_t i = seenLog; i < lines.size(); ++i) {
            const std::string& t = lines[i].text;
            // Keeps only event lines for levels written with two leading zeros. The cut removes
            // the prefix and the closing quote and bracket: Analytics.LogEvent("WIN_LEVEL_001")
            // becomes WIN_LEVEL_001.
            if (t.rfind(sent, 0) == 0 && t.find("_LEVEL_00") != std::string::npos)
                out.push_back(t.substr(sent.size(), t.size() - sent.size() - 2));
        }
        // Moves past every line, matching or not. A later call that returns nothing therefore
        // proves that no further level event was sent in between.
        seenLog = lines.size();
        return out;
    }

    // True only when all four signs of a ride hold together: the follower moves, both shapes are
    // off and the camera is in path mode. A false result can come from just one of them, so tests
    // that care about the controls coming back check the shapes separately.
    bool Riding() const {
        return pm->pathFollower->isMoving() && !pm->controller->enabled() && !pm->capsuleCollider->enabled() &&
               pm->setCamControl->moveCamPath;
    }
};

}  // namespace

// The path begins at z = 6 although the slide stands at z = 3, and it is 6 m long, so at 6 m/s the
// ride lasts one second.
TEST(Slide, TouchingItRidesThePathWithTheViewTiltedAndGivesTheControlsBackAtTheEnd) {
    SlideRig r("plain");
    Slide* slide = r.MakeSlide(false, {{0, 1, 6}, {0, 1, 12}});
    GameObject* pit = r.Obj("PitKangaroo", nullptr, false);
    slide->kangarooChild = {pit};
    // A look that is not level beforehand, so that both the fixed 40 degree tilt and the reset to
    // (0, 0) at the end show up as changes.
    r.pm->setCamControl->tempCamTarget = {20, 70};

    // Up to 30 steps of 0.1 m make 3 m, enough to cross the trigger's near face at z = 2.5. The
    // loop stops on the first riding frame, so the timing below counts from the start of the ride.
    for (int i = 0; i < 30 && !r.Riding(); ++i) {
        r.pm->controller->Move({0, 0, 0.1f});
        r.Frames(1);
    }
    ASSERT_TRUE(r.Riding()) << "walking into the slide starts the ride";
    EXPECT_TRUE(r.Playing("MoveSlide"));
    EXPECT_TRUE(pit->activeSelf());
    EXPECT_NEAR(r.pm->setCamControl->camTarget->localEulerAngles().x, 40.0f, 1e-2f);
    // A long drag that would normally turn the view. It is cleared again after five frames so that
    // it cannot turn the view once the ride is over.
    r.pad->TouchDist = {0, 300};
    r.Frames(5);
    EXPECT_NEAR(r.pm->setCamControl->camTarget->localEulerAngles().x, 40.0f, 1e-2f) << "the look is suspended";
    r.pad->TouchDist = {};

    r.Seconds(0.5f);
    // The five frames of the drag check are ride time too, hence the extra term. The tolerance of
    // 0.15 m equals 0.025 s of travel at 6 m/s.
    EXPECT_NEAR(r.pm->transform()->position().z, 6 + (0.5f + 5 * kFrame) * 6, 0.15f) << "carried at the slide's speed";
    // More than 1.5 s have now passed on a ride of one second, so the pawn must have been
    // released.
    r.Seconds(1.0f);
    EXPECT_FALSE(r.Riding());
    EXPECT_NEAR(r.pm->transform()->position().z, 12, 0.05f) << "left at the path's end, free to fall and walk";
    EXPECT_TRUE(r.pm->controller->enabled() && r.pm->capsuleCollider->enabled());
    EXPECT_EQ(r.pm->setCamControl->tempCamTarget, (Vector2{0, 0})) << "a level look at the end";
    EXPECT_FALSE(r.Playing("MoveSlide"));
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 0) << "an ordinary slide ends no stage";
    EXPECT_TRUE(r.Events().empty());
}

// Slide and path lie 20 m from the pawn, so touch cannot start this ride and only the use can.
TEST(Slide, UsingItRidesToo) {
    SlideRig r("use");
    Slide* slide = r.MakeSlide(false, {{0, 1, 20}, {0, 1, 30}}, {0, 1, 20});
    GameObject* selObj = r.Obj("Selection");
    auto* sel = selObj->AddComponent<SelectionManager>();
    r.w().FinishConstruction(selObj);
    // Set by hand in place of aiming, so Shoot() acts on the slide directly.
    sel->_selection = slide->transform();
    sel->Shoot();
    EXPECT_TRUE(r.Riding());
}

// The switch must fall between 4.4 s and 4.6 s of scaled time: 0.6 + 3.8 = 4.4 s is too early, and
// 0.2 s more is enough. The first ride takes 37 / 6, about 6.2 s, so the pawn is still on it when
// the stage changes.
TEST(Slide, TheEndOfStageSlideSwitchesToTheNextStageWhileRidingAndCarriesOn) {
    SlideRig r("end");
    Prefs::SAVE_LEVEL_GAME = 0;
    // Both this and the key count start above zero, so the zeros checked after the switch prove a
    // reset.
    r.gc->vtSpawnAgain = 5;
    r.gc->theNumberOfItems[1].number = 2;
    Slide* slide = r.MakeSlide(true, {{0, 1, 3}, {0, 1, 40}});  // 37 m: outlasts the switch
    // Lies at x = 100 under the stage that is still inactive. It is about 19.9 m long (5.9 m down,
    // 19 m along), or some 3.3 s at 6 m/s.
    slide->pathSlideNextMap = r.Path("Chute", {{100, 6, -44}, {100, 0.1f, -25}}, r.stage1);

    // Called directly instead of walking in, so the clock starts at a known moment.
    slide->MoveWithSlide();
    r.Seconds(0.6f);
    EXPECT_TRUE(r.hud->uIEndGame->activeSelf());
    EXPECT_FALSE(r.stick->enabled());
    Time::SetTimeScale(0);  // a pause during the overlay holds the switch
    r.Seconds(5);
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 0);
    Time::SetTimeScale(1);
    r.Seconds(3.8f);
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 0) << "4.4 s: not yet";
    EXPECT_TRUE(r.Events().empty());
    r.Seconds(0.2f);

    // Event names count stages from 1 while the saved level counts from 0: finishing stage 0 sends
    // a win for 001, then play and start for 002.
    EXPECT_EQ(r.Events(), (Names{"WIN_LEVEL_001", "PLAY_LEVEL_002", "START_LEVEL_002"}));
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 1);
    EXPECT_EQ(r.gc->vtSpawnAgain, 0);
    EXPECT_FALSE(r.stage0->activeSelf());
    EXPECT_TRUE(r.stage1->activeSelf());
    EXPECT_EQ(r.gc->theNumberOfItems[1].number, 0) << "the key count starts again";
    EXPECT_TRUE(r.hud->tutorials.txtMis[1]->activeSelf() && r.hud->tutorials.imgMis[1]->activeSelf());
    EXPECT_FALSE(r.hud->tutorials.txtMis[0]->activeSelf() || r.hud->tutorials.imgMis[0]->activeSelf());
    ExpectNear(r.drone->transform()->position(), {100, 2, 0});
    EXPECT_FALSE(r.hud->uIEndGame->activeSelf());
    EXPECT_TRUE(r.hud->uIPlayGame->activeSelf());
    EXPECT_TRUE(r.stick->enabled());
    EXPECT_EQ(r.gc->theNumberOfItems[2].number, 1) << "the new stage's counters are set up";

    // On along the second path, which starts in the next stage.
    EXPECT_TRUE(r.Riding());
    // The first path stays at x = 0, so an x near 100 can only mean that the pawn is on the second
    // one.
    EXPECT_GT(r.pm->transform()->position().x, 99.0f);
    // Longer than the 3.3 s the second path needs, so the ride has ended and the title card should
    // be gone with it.
    r.Seconds(4.0f);
    EXPECT_FALSE(r.Riding());
    ExpectNear(r.pm->transform()->position(), {100, 0.1f, -25}, 0.3f);
    EXPECT_FALSE(r.hud->uIPlayGame->activeSelf());
    EXPECT_FALSE(r.stage0->activeSelf());
    EXPECT_TRUE(r.pm->controller->enabled());
    // The earlier Events() call consumed the three switch events, so an empty list here means none
    // was sent a second time.
    EXPECT_TRUE(r.Events().empty());
}

// A touch and a use in the same frame, or a use from the saddle, must not start
// the ride again (the rider would be thrown back to the top) nor the stage's
// switch twice. A ride cut short by the map going off (a death) can be taken again.
TEST(Slide, ASecondStartDuringTheRideIsIgnoredAndTheSlideCanBeRiddenAgainAfterADeath) {
    {
        // The inner braces end this rig before the second one builds its own world.
        SlideRig r("twice");
        Slide* plain = r.MakeSlide(false, {{0, 1, 6}, {0, 1, 30}});
        plain->MoveWithSlide();
        plain->MoveWithSlide();
        r.Seconds(1.0f);
        const float z = r.pm->transform()->position().z;
        // One second at 6 m/s from z = 6 brings the pawn to about z = 12.
        EXPECT_GT(z, 11.0f);
        plain->MoveWithSlide();
        r.Frames(1);
        EXPECT_GT(r.pm->transform()->position().z, z) << "the ride goes on from where it was";
        // The slide and its path both hang under stage 0, so this cuts the ride short in the way a
        // death does.
        r.stage0->SetActive(false);
        r.stage0->SetActive(true);
        r.pm->transform()->SetPosition({0, 1, 3});
        plain->MoveWithSlide();
        r.Frames(1);
        EXPECT_TRUE(r.Riding());
        // The first frame of a new ride is just past the path's start at z = 6; the old ride, had
        // it gone on, would be beyond z = 12.
        EXPECT_LT(r.pm->transform()->position().z, 7.0f) << "a fresh ride from the top";
    }
    SlideRig r("twice-end");
    Prefs::SAVE_LEVEL_GAME = 0;
    Slide* slide = r.MakeSlide(true, {{0, 1, 3}, {0, 1, 40}});
    slide->pathSlideNextMap = r.Path("Chute", {{100, 6, -44}, {100, 0.1f, -25}}, r.stage1);
    slide->MoveWithSlide();
    slide->MoveWithSlide();
    // Past the switch, which comes before 4.6 s. A second switch would show as repeated events or
    // as a saved level of 2.
    r.Seconds(5.0f);
    EXPECT_EQ(r.Events(), (Names{"WIN_LEVEL_001", "PLAY_LEVEL_002", "START_LEVEL_002"}));
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 1);
}

// Calls the bookkeeping without any slide. The middle row stores the start event beforehand, so
// only that event is left out; the win and play events and the level step still happen.
TEST(StageAdvance, TheStartEventIsSentOncePerDevice) {
    struct Case {
        int stage;
        bool startedBefore;
        Names events;
    };
    const Case cases[] = {
        {0, false, {"WIN_LEVEL_001", "PLAY_LEVEL_002", "START_LEVEL_002"}},
        {0, true, {"WIN_LEVEL_001", "PLAY_LEVEL_002"}},
        {1, false, {"WIN_LEVEL_002", "PLAY_LEVEL_003", "START_LEVEL_003"}},
    };
    for (const Case& c : cases) {
        // A fresh rig for each row, since the first row leaves START_LEVEL_002 on the stored list.
        SlideRig r("advance");
        if (c.startedBefore) r.gm->SaveFbLevelStartMap("START_LEVEL_002");
        Prefs::SAVE_LEVEL_GAME = c.stage;
        CheckNamePopStartGame();
        EXPECT_EQ(r.Events(), c.events);
        EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, c.stage + 1);
        const auto started = r.gm->LoadFbLevelStartMap();
        // One step for the next stage and one because names count from 1: finishing stage 0 looks
        // for START_LEVEL_002.
        const std::string start = FirebaseLog::Numbered("START_LEVEL_", c.stage + 2);
        // Exactly one entry whether the event was sent just now or stored before, so an advance
        // must not add a duplicate.
        EXPECT_EQ(std::count(started.begin(), started.end(), start), 1);
        EXPECT_EQ(started.front(), "") << "a list that was never stored starts with an empty entry";
    }
}

// The path ends at the point where the spike zone stands. The ride lasts one second, so the checks
// at 0.9 s and 1.1 s fall on either side of its end, when the pawn's shapes come back on inside
// the zone.
TEST(Slide, TheRedSlideDropsThePlayerIntoTheSpikeZoneAtItsEnd) {
    SlideRig r("red");
    Slide* slide = r.MakeSlide(false, {{0, 1, 6}, {0, 1, 12}});
    GameObject* spikes = Instantiate(AssetDatabase::Get().Load<Template>("SpikeCutIn"), Vector3{0, 1, 12},
                                     Quaternion::identity(), r.stage0->transform());
    ASSERT_TRUE(spikes);
    slide->MoveWithSlide();
    r.Seconds(0.9f);
    EXPECT_FALSE(r.Playing("SpikeAttackPlayer")) << "the rider's shapes are off on the way down";
    r.Seconds(0.2f);
    EXPECT_TRUE(r.Playing("SpikeAttackPlayer")) << "back on at the end, inside the zone";
    auto* splash = spikes->transform()->Find("Splash")->gameObject()->GetComponent<ParticleEmitter>();
    ASSERT_TRUE(splash);
    EXPECT_GT(splash->particleCount(), 0) << "the blood sprays from the spikes";
    // The emitter's own height is the base line; a spray that only fell would never rise above it.
    const float start = splash->transform()->position().y;
    r.Seconds(0.3f);
    float highest = start;
    for (const Particle& p : splash->particles()) highest = std::max(highest, p.position.y);
    EXPECT_GT(highest, start + 0.3f) << "up out of the pit";
    // 4.7 s after the start in total, by which time the lose screen must be up and the map off.
    r.Seconds(3.3f);
    EXPECT_TRUE(r.ui->loseUI->gameObject()->activeSelf());
    EXPECT_FALSE(r.gc->inGame);
    EXPECT_FALSE(r.map->gameObject()->activeSelf());
}
