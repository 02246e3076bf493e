// The ends of the train ride and of the garden: the crash, the carriages
// tipping over, the jester halted at the exit, and the switch to the next stage.
#include <cmath>

#include "../player/PlayRig.h"
#include "engine/content/Content.h"
#include "engine/path/BezierPath.h"
#include "engine/tween/Tween.h"
#include "game/drone/DroneMovement.h"
#include "game/enemies/BoxEndGameMap2.h"
#include "game/enemies/BoxEndGameMap3.h"
#include "game/enemies/JesterChaiseMovement.h"
#include "game/minigames/ControlTrain.h"
#include "game/player/BoxAddParentPlayer.h"
#include "game/services/FirebaseLog.h"

using namespace playtest;

namespace {

using Names = std::vector<std::string>;

// A map of three stages with the train ride, stage 1, switched on, plus a real player and drone
// made from their templates. The tests start each ending by calling OnTriggerEnter directly and
// then step time to watch the sequence play out.
struct CrashRig : PlayRig {
    MapController* map = nullptr;
    std::vector<GameObject*> stages;
    PlayerMovement* pm = nullptr;
    DroneMovement* drone = nullptr;
    ControlTrain* trolley = nullptr;
    GameObject* enemyTrain = nullptr;
    BoxEndGameMap2* crash = nullptr;
    // Index of the first log line that Events() has not yet looked at.
    size_t seenLog = 0;

    // The stages are filled before the map's construction is finished, and the HUD gets its
    // overlays and mission lists before it is switched on. Player and drone come last, when the
    // controller already knows the map.
    CrashRig() : PlayRig("crash") {
        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
        GameObject* fb = Obj("Analytics");
        fb->AddComponent<FirebaseLog>();
        world->FinishConstruction(fb);
        AddSound("TrainImpact", 3.0);

        GameObject* mapObj = Obj("Map1");
        map = mapObj->AddComponent<MapController>();
        // A stage's index is also the level number the tests store in SAVE_LEVEL_GAME, so only the
        // stage for level 1 is active at the start.
        for (int s = 0; s < 3; ++s) stages.push_back(Obj("Stage" + std::to_string(s), mapObj, s == 1));
        GameObject* playerPoint = Obj("PlayerPoint2", stages[2]);
        playerPoint->transform()->SetPosition({60, 0.1f, 0});
        GameObject* dronePoint = Obj("DronePoint2", stages[2]);
        dronePoint->transform()->SetPosition({62, 1.5f, 0});
        BuildTrain(stages[1]);
        world->FinishConstruction(mapObj);
        map->mapActive = {stages[0], stages[1], stages[2]};
        // The start points are indexed by stage. Only the entry for stage 2 is filled, because the
        // crash moves from stage 1 to stage 2; the two before it just keep the index right.
        map->posLoadPlayerGame = {nullptr, nullptr, playerPoint->transform()};
        map->posLoadDroneGame = {nullptr, nullptr, dronePoint->transform()};
        gc->mapController = map;
        gc->inGame = true;

        GameObject* canvas = hud->gameObject();
        hud->uIEndGame = Obj("EndOverlay", canvas, false);
        hud->uIPlayGame = Obj("TitleCard", canvas, false);
        hud->drone.btnTeleportDrone = Obj("BtnRecall", canvas);
        // One mission text and picture per stage, with only those of the active stage showing, so
        // that the switch has something to turn off and something to turn on.
        for (int s = 0; s < 3; ++s) {
            hud->tutorials.txtMis.push_back(Obj("Mission" + std::to_string(s), canvas, s == 1));
            hud->tutorials.imgMis.push_back(Obj("MissionPicture" + std::to_string(s), canvas, s == 1));
        }
        Prefs::SAVE_DROP_HIDE_TUTORIALS = 1;
        hud->gameObject()->SetActive(true);

        // The player is placed at z 4 to land in the seat of car 2: with the cars 2.0 apart, that
        // is 2 * 2.0 along the track.
        GameObject* p =
            Instantiate(AssetDatabase::Get().Load<Template>("Player"), Vector3{0, 0.6f, 4}, Quaternion::identity());
        pm = p->GetComponent<PlayerMovement>();
        gc->playerMovement = pm;
        GameObject* d =
            Instantiate(AssetDatabase::Get().Load<Template>("Drone"), Vector3{-3, 1.5f, 0}, Quaternion::identity());
        drone = d->GetComponent<DroneMovement>();
        gc->droneMovement = drone;
        // These frames let the seat's trigger take the player in. The crash test asserts the
        // parent right after construction, without stepping any further.
        Frames(3);
        // Start-up output is dropped here, while seenLog is still 0, so the first Events() call
        // reports only what a test caused.
        Log::Clear();
    }

    // A trolley of five carriages standing on a straight track, a seat on the
    // second one, and the enemy train behind it.
    void BuildTrain(GameObject* stage) {
        GameObject* trackObj = Obj("Track", stage);
        auto* track = trackObj->AddComponent<BezierPath>();
        // A straight track of 40 units along z, so the carriages start without any tilt of their
        // own from a bend.
        track->points = {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}};
        GameObject* root = Obj("Trolley", stage);
        trolley = root->AddComponent<ControlTrain>();
        trolley->bezierPath = track;
        trolley->offset = 2.0f;
        trolley->maxSpeed = 1.5f;
        trolley->trainPlayer = true;
        for (int i = 0; i < 5; ++i) {
            GameObject* car = Obj("Car" + std::to_string(i), root);
            car->transform()->SetPosition({0, 0.5f, 0});
            trolley->toaTau.push_back(car->transform());
            // The first car is the head. Its tag and trigger box make it the collider that Head()
            // hands to the end zones.
            if (i == 0) {
                car->SetTag("Train");
                car->AddComponent<BoxCollider>()->isTrigger = true;
            }
            if (i == 2) {
                // The seat box is 3 high and 2 deep, enough to hold a player who starts slightly
                // above the car.
                auto* seatBox = car->AddComponent<BoxCollider>();
                seatBox->isTrigger = true;
                seatBox->size = {2, 3, 2};
                car->AddComponent<BoxAddParentPlayer>()->parentChair = car->transform();
            }
        }
        enemyTrain = Obj("EnemyTrain", stage);
        GameObject* zone = Obj("CrashZone", stage);
        zone->AddComponent<BoxCollider>()->isTrigger = true;
        crash = zone->AddComponent<BoxEndGameMap2>();
        crash->controlTrainPlayer = trolley;
        crash->tauparent = enemyTrain;
    }

    // Returns the level events logged since the last call, in order, and marks them as read. A
    // second call without new output therefore gives an empty list, which lets a test check that
    // nothing was sent up to some moment.
    Names Events() {
        Names out;
        const auto lines = Log::Lines();
        const std::string sent = "Analytics.LogEvent(\"";
        for (size_t i = seenLog; i < lines.size(); ++i) {
            const std::string& t = lines[i].text;
            // A matching line reads like Analytics.LogEvent("WIN_LEVEL_002"). The known start and
            // the two closing characters are cut off, which leaves WIN_LEVEL_002.
            if (t.rfind(sent, 0) == 0 && t.find("_LEVEL_00") != std::string::npos)
                out.push_back(t.substr(sent.size(), t.size() - sent.size() - 2));
        }
        // Lines that did not match are skipped for good as well, not just those returned.
        seenLog = lines.size();
        return out;
    }
    // The head car's collider. It plays the train in the crash test and a visitor who is not the
    // player in the garden test.
    Collider& Head() { return *trolley->toaTau[0]->gameObject()->GetComponent<BoxCollider>(); }
};

}  // namespace

// Follows the crash along its timeline: the overlay and the freeing of the player at once, the
// impact after 1 second, the tipped carriages by 3 seconds and the stage switch by 4. The values
// set first all differ from what the switch should leave behind, so a reset that is skipped shows
// up.
TEST(BoxEndGameMap2, TheCrashTipsTheCarriagesAndSwitchesToTheNextStageWithTheDroneTakenAway) {
    CrashRig r;
    Prefs::SAVE_LEVEL_GAME = 1;
    Prefs::SAVE_REMOTECONTROL = 1;
    Prefs::SAVE_DRONECONTROL = 2;
    r.gc->remoteControl->SetActive(true);
    r.gc->vtSpawnAgain = 1;
    r.gc->theNumberOfItems[1].number = 1;
    // Zero differs from the 2.5 expected after the crash, so the check proves that the jump height
    // is given back when the player leaves the seat.
    r.pm->jumpHeight = 0.0f;
    ASSERT_EQ(r.pm->transform()->parent(), r.trolley->toaTau[2].get()) << "the player rides in the seat";
    r.trolley->speedMove = 1.0f;

    // The wrong visitor has to come first, since a real crash disables the box and would hide the
    // difference.
    r.crash->OnTriggerEnter(*r.pm->controller);
    EXPECT_TRUE(r.crash->gameObject()->GetComponent<BoxCollider>()->enabled()) << "only the train crashes";
    r.crash->OnTriggerEnter(r.Head());
    EXPECT_FALSE(r.crash->gameObject()->GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(r.hud->uIEndGame->activeSelf());
    EXPECT_FALSE(r.stick->enabled());
    EXPECT_FALSE(r.enemyTrain->activeSelf());
    // Leaving the carriage matters for more than the tipping: the trolley belongs to stage 1, and
    // a player still parented to it would be switched off together with that stage.
    EXPECT_EQ(r.pm->transform()->parent(), nullptr);
    EXPECT_FLOAT_EQ(r.pm->jumpHeight, 2.5f);

    // The steps to 0.95 and then 1.05 seconds enclose the impact at 1 second, with a small margin
    // for frame timing.
    r.Seconds(0.95f);
    EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("TrainImpact"));
    r.Seconds(0.1f);
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("TrainImpact"));
    EXPECT_EQ(r.trolley->speedMove, 0.0f);
    // At about 3.05 seconds the tipping is over but the switch has not happened yet. Each car
    // should rest at a whole angle from 50 to 79 degrees; the bounds are 0.1 wider for rounding.
    r.Seconds(2.0f);
    for (const auto& car : r.trolley->toaTau) {
        const float tilt = car->localEulerAngles().z;
        EXPECT_GE(tilt, 49.9f);
        EXPECT_LE(tilt, 79.1f);
        EXPECT_NEAR(tilt, std::round(tilt), 0.05f) << "a whole number of degrees";
    }
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 1);
    // No event may be sent before the switch itself. This call also moves the read position, so
    // the next one sees the switch alone.
    EXPECT_TRUE(r.Events().empty());

    r.Seconds(1.0f);
    // Event numbers count from 1 while the stored level counts from 0: finishing level 1 sends
    // WIN_LEVEL_002, and entering level 2 sends the pair ending in 003. The order is part of the
    // check.
    EXPECT_EQ(r.Events(), (Names{"WIN_LEVEL_002", "PLAY_LEVEL_003", "START_LEVEL_003"}));
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 2);
    EXPECT_EQ(r.gc->vtSpawnAgain, 0);
    // Both drone settings, the remote and the item count go back to zero, so the player enters the
    // garden without a drone.
    EXPECT_EQ(Prefs::SAVE_REMOTECONTROL, 0);
    EXPECT_EQ(Prefs::SAVE_DRONECONTROL, 0);
    EXPECT_FALSE(r.gc->remoteControl->activeSelf());
    EXPECT_EQ(r.gc->theNumberOfItems[1].number, 0);
    EXPECT_FALSE(r.hud->drone.btnTeleportDrone->activeSelf());
    EXPECT_FALSE(r.hud->drone.btnChangeCamDrone->activeSelf());
    EXPECT_FALSE(r.stages[1]->activeSelf());
    EXPECT_TRUE(r.stages[2]->activeSelf());
    EXPECT_TRUE(r.hud->tutorials.txtMis[2]->activeSelf() && r.hud->tutorials.imgMis[2]->activeSelf());
    EXPECT_FALSE(r.hud->tutorials.txtMis[1]->activeSelf());
    ExpectNear(r.pm->transform()->position(), {60, 0.1f, 0}, 0.15f);  // standing on the floor since
    EXPECT_TRUE(r.pm->gameObject()->activeInHierarchy()) << "the player did not go off with the train's stage";
    ExpectNear(r.drone->transform()->position(), {62, 1.5f, 0});
    EXPECT_EQ(r.pm->setCamControl->tempCamTarget.x, 0.0f);
    // The camera target is turned to -180 here, whereas the garden's exit leaves it at 0.
    EXPECT_EQ(r.pm->setCamControl->tempCamTarget.y, -180.0f);
    EXPECT_FALSE(r.hud->uIEndGame->activeSelf());
    EXPECT_TRUE(r.hud->uIPlayGame->activeSelf());
    EXPECT_TRUE(r.stick->enabled());
    // Another second shows that nothing delayed pulls the player away from the new start point or
    // switches him off.
    r.Seconds(1.0f);
    EXPECT_TRUE(r.pm->gameObject()->activeInHierarchy());
    ExpectNear(r.pm->transform()->position(), {60, 0.1f, 0}, 0.2f);
}

// The garden's exit with the pump works beyond it, the garden switched on.
struct GardenExit {
    GameObject* stage3 = nullptr;
    BoxCollider* catchBox = nullptr;
    GameObject* lights = nullptr;
    GameObject* exit = nullptr;
    BoxEndGameMap3* end = nullptr;

    // Adds a fourth stage and the garden's exit to an existing rig. It keeps plain pointers to
    // objects in that rig's world, so the rig has to be declared first and outlive it.
    explicit GardenExit(CrashRig& r) {
        stage3 = r.Obj("Stage3", r.map->gameObject(), false);
        GameObject* playerPoint = r.Obj("PlayerPoint3", stage3);
        playerPoint->transform()->SetPosition({90, 0.1f, 0});
        GameObject* dronePoint = r.Obj("DronePoint3", stage3);
        dronePoint->transform()->SetPosition({92, 1.5f, 0});
        r.w().FinishConstruction(stage3);
        // Stage, start points and mission entries must all land at index 3. Each list already
        // holds three entries from CrashRig, so a single push_back to each keeps them in step.
        r.map->mapActive.push_back(stage3);
        r.map->posLoadPlayerGame.push_back(playerPoint->transform());
        r.map->posLoadDroneGame.push_back(dronePoint->transform());
        r.hud->tutorials.txtMis.push_back(r.Obj("Mission3", r.hud->gameObject(), false));
        r.hud->tutorials.imgMis.push_back(r.Obj("MissionPicture3", r.hud->gameObject(), false));
        // CrashRig starts on the train ride; the garden needs stage 2 active to agree with the
        // level 2 that the tests store.
        r.stages[1]->SetActive(false);
        r.stages[2]->SetActive(true);
        r.AddSound("Step", 3.0);

        GameObject* jester = r.Obj("Combined", r.stages[2]);
        GameObject* catchZone = r.Obj("CatchZone", jester);
        catchBox = catchZone->AddComponent<BoxCollider>();
        catchBox->isTrigger = true;
        auto* chaser = jester->AddComponent<JesterChaiseMovement>();
        chaser->boxJester = catchBox;
        lights = r.Obj("MazeLights", r.stages[2]);
        exit = r.Obj("ExitZone", r.stages[2]);
        exit->AddComponent<BoxCollider>()->isTrigger = true;
        end = exit->AddComponent<BoxEndGameMap3>();
        end->jesterComplex = chaser;
        // Objects in this list go dark at the impact, not when the exit is entered.
        end->activeFalseObj = {lights};
        r.w().FinishConstruction(jester);
        r.w().FinishConstruction(lights);
        r.w().FinishConstruction(exit);
    }
};

// The same kind of ending as the crash but with the impact at 1.5 seconds and the switch by 3, and
// with the drone kept.
TEST(BoxEndGameMap3, TheExitHaltsTheJesterAndSwitchesOnFacingAheadWithTheDroneKept) {
    CrashRig r;
    GardenExit g(r);
    GameObject* stage3 = g.stage3;
    BoxCollider* catchBox = g.catchBox;
    GameObject* lights = g.lights;
    GameObject* exit = g.exit;
    BoxEndGameMap3* end = g.end;

    Prefs::SAVE_LEVEL_GAME = 2;
    Prefs::SAVE_REMOTECONTROL = 1;
    Prefs::SAVE_DRONECONTROL = 2;
    r.gc->vtSpawnAgain = 3;
    r.gc->theNumberOfItems[1].number = 1;
    r.Frames(1);
    // Called only to mark earlier output as read; the result is dropped on purpose.
    r.Events();

    // The head car stands in for any visitor other than the player. It must leave the exit armed.
    end->OnTriggerEnter(r.Head());
    EXPECT_TRUE(exit->GetComponent<BoxCollider>()->enabled()) << "only the player ends the stage";
    end->OnTriggerEnter(*r.pm->controller);
    EXPECT_FALSE(exit->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(catchBox->enabled()) << "the jester can no longer catch";
    EXPECT_TRUE(r.hud->uIEndGame->activeSelf());
    EXPECT_FALSE(r.stick->enabled());

    // The steps to 1.45 and 1.55 seconds enclose the impact, when the lights go out and the sound
    // starts together.
    r.Seconds(1.45f);
    EXPECT_TRUE(lights->activeSelf());
    EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("TrainImpact"));
    r.Seconds(0.1f);
    EXPECT_FALSE(lights->activeSelf());
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("TrainImpact"));
    EXPECT_TRUE(r.Events().empty());

    // This brings the total to about 3.05 seconds, just past the switch.
    r.Seconds(1.5f);
    EXPECT_EQ(r.Events(), (Names{"WIN_LEVEL_003", "PLAY_LEVEL_004", "START_LEVEL_004"}));
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 3);
    EXPECT_EQ(r.gc->vtSpawnAgain, 0);
    EXPECT_EQ(Prefs::SAVE_REMOTECONTROL, 1) << "the drone stays the player's";
    EXPECT_EQ(Prefs::SAVE_DRONECONTROL, 2);
    // The item count is cleared although the remote is kept, so the two are reset independently.
    EXPECT_EQ(r.gc->theNumberOfItems[1].number, 0);
    EXPECT_FALSE(r.stages[2]->activeSelf());
    EXPECT_TRUE(stage3->activeSelf());
    EXPECT_TRUE(r.hud->tutorials.txtMis[3]->activeSelf());
    EXPECT_FALSE(r.hud->tutorials.txtMis[2]->activeSelf());
    ExpectNear(r.pm->transform()->position(), {90, 0.1f, 0}, 0.15f);
    ExpectNear(r.drone->transform()->position(), {92, 1.5f, 0});
    EXPECT_EQ(r.pm->setCamControl->tempCamTarget.x, 0.0f);
    EXPECT_EQ(r.pm->setCamControl->tempCamTarget.y, 0.0f);
    EXPECT_TRUE(r.hud->uIPlayGame->activeSelf());
    EXPECT_TRUE(r.stick->enabled());
}

TEST(BoxEndGameMap3, TheMazeMusicEndsAtTheImpactAndThePumpWorksHaveTheBedUnlessMusicIsOff) {
    // The stored setting is reversed from what one might expect: 0 means music on and 1 means off.
    // Each pass builds a fresh rig so that no sound or flag carries over.
    for (const float musicSetting : {0.0f, 1.0f}) {
        SCOPED_TRACE(musicSetting == 0.0f ? "music on" : "music off");
        CrashRig r;
        GardenExit g(r);
        r.AddSound("BGMJesterRoomFlower", 3.0);
        r.AddSound("BGMJesterRoomLeaf", 3.0);
        auto* bed = r.am->gameObject()->AddComponent<AudioSource>();
        bed->clip = AudioClip::Silent("Ingame", 60.0);
        bed->loop = true;
        r.am->sourceBackGroundIngame = bed;
        // The setting is stored before anything plays, so the maze music and the switch both run
        // under it.
        Prefs::SAVEVOLUMEMUSIC = musicSetting;
        Prefs::SAVE_LEVEL_GAME = 2;
        bed->Play();
        // Where the maze has left things: its music on, the bed muted under it.
        MapController::SwitchToLeafMusic();
        bed->mute = true;
        r.Frames(1);

        g.end->OnTriggerEnter(*r.pm->controller);
        r.Seconds(1.45f);
        EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("BGMJesterRoomLeaf")) << "still in the maze until the impact";
        r.Seconds(0.1f);
        EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("BGMJesterRoomLeaf"));
        r.Seconds(1.5f);
        ASSERT_TRUE(g.stage3->activeSelf());
        EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("BGMJesterRoomLeaf"));
        EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("BGMJesterRoomFlower"));
        EXPECT_TRUE(bed->isPlaying());
        // The bed plays in both passes and only its mute follows the setting: 0 gives an audible
        // bed, 1 a muted one. Checking isPlaying alone would not tell them apart.
        EXPECT_EQ(bed->mute, musicSetting != 0.0f);
        EXPECT_FALSE(r.map->bGMRoomLeaf) << "a revive in the pump works must not bring the maze's music back";
        EXPECT_FALSE(r.map->bGMRoomFlower);
    }
}
