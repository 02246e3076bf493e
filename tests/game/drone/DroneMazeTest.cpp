// The drone maze: the console that launches the drone, the buttons only the
// drone presses (maze doors up, the jester sent back to its start), and the
// last button's handover with its two cameras and the sliding double door.
#include <cmath>

#include "../player/PlayRig.h"
#include "engine/anim/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Content.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/drone/DroneMovement.h"
#include "game/drone/MiniGameJesterChaise.h"
#include "game/enemies/JesterChaiseMovement.h"

using namespace playtest;

namespace {

// A walkable map with a player on foot, the shipped drone and the sounds the maze plays. Tests add
// buttons, points and a jester to it, then call the button's trigger handler themselves, so no
// drone has to be flown into a collider.
struct MazeRig : PlayRig {
    MapController* map = nullptr;
    PlayerMovement* pm = nullptr;
    DroneMovement* drone = nullptr;

    explicit MazeRig(const std::string& name) : PlayRig("maze-" + name) {
        // The drone is loaded from the shipped content, so the root has to be set before the Load
        // below.
        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
        for (const char* s : {"ClickButton3D", "MoveDoorMaze", "BGMJesterRoomFlower", "BGMJesterRoomLeaf"})
            AddSound(s, 3.0);
        GameObject* brainObj = Obj("Brain");
        gc->cameraBrain = brainObj->AddComponent<CameraBrain>();
        // Objects are finished only after their components and fields are set, here and in the
        // helpers below.
        world->FinishConstruction(brainObj);
        map = WalkableMap(60);
        gc->inGame = true;
        hud->gameObject()->SetActive(true);
        pm = Pawn({0, 0, 0});
        GameObject* d =
            Instantiate(AssetDatabase::Get().Load<Template>("Drone"), Vector3{-3, 1.5f, 0}, Quaternion::identity());
        drone = d->GetComponent<DroneMovement>();
        gc->droneMovement = drone;
        // Lets the new objects start before a test touches them.
        Frames(2);
    }

    // Makes a bare marker under the map, for the places a button sends the drone or the jester to.
    Transform* Point(const std::string& name, Vector3 at) {
        GameObject* go = Obj(name, map->gameObject());
        go->transform()->SetPosition(at);
        world->FinishConstruction(go);
        return go->transform();
    }

    // A button with its trigger and `doors` maze doors standing on the floor.
    MiniGameJesterChaise* Button(int doors) {
        GameObject* go = Obj("MazeButton", map->gameObject());
        go->transform()->SetPosition({10, 2.5f, 0});
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        auto* b = go->AddComponent<MiniGameJesterChaise>();
        b->boxCollider = box;
        // A door that rises goes from 1.3 to 1.3 + 3.5 = 4.8 within one second.
        b->distanceMove = 3.5f;
        b->timeMove = 1.0f;
        for (int i = 0; i < doors; ++i) {
            GameObject* leaf = Obj("MazeDoor" + std::to_string(i), map->gameObject());
            // Doors stand 3 apart along x, so with three of them they are at 0, 3 and 6.
            leaf->transform()->SetPosition({static_cast<float>(i) * 3, 1.3f, 8});
            b->animMove.push_back(leaf->transform());
            world->FinishConstruction(leaf);
        }
        world->FinishConstruction(go);
        return b;
    }

    // The chasing jester, already running after the player.
    JesterChaiseMovement* Jester(Vector3 at) {
        GameObject* j = Obj("Combined", map->gameObject());
        j->transform()->SetPosition(at);
        auto* agent = j->AddComponent<NavMeshAgent>();
        // The starting speed is neither 0 nor 8, the two speeds a press gives, so a test can tell
        // an untouched jester from one sent back.
        agent->speed = 2.0f;
        auto* chase = j->AddComponent<JesterChaiseMovement>();
        chase->aIJesterChaise = agent;
        chase->anim = j->AddComponent<Animator>();
        chase->jesterComplex = true;
        world->FinishConstruction(j);
        return chase;
    }

    // The collider a button is handed when the drone enters it; the player's own controller stands
    // for a press on foot.
    Collider& DroneBody() { return *drone->controller; }
};

}  // namespace

TEST(MiniGameJesterChaise, TheConsoleLaunchesTheDroneFromAboveThePlayerToItsStart) {
    MazeRig r("launch");
    // A console needs no doors, only the point where the drone is to end up.
    MiniGameJesterChaise* console = r.Button(0);
    console->posDroneTele = r.Point("DroneStart", {0, 3, -12});
    r.pm->transform()->SetPosition({4, 0.1f, 2});
    console->MiniGameJesterMap3();
    // The drone appears straight above the player, 6 up from the ground position: 0.1 + 6 = 6.1.
    ExpectNear(r.drone->transform()->position(), {4, 6.1f, 2}, 0.05f);
    r.Seconds(1.25f);
    ExpectNear(r.drone->transform()->position(), {0, 3, -12}, 0.05f);
    EXPECT_FALSE(r.gc->moveDrone) << "the player still has to take the remote";
}

TEST(MiniGameJesterChaise, OnlyTheDroneWorksAButtonAndOnlyOneOrTwoDoorsRise) {
    struct Case {
        int doors;
        bool rise;
    };
    // Three doors are a press like any other, with its sounds and its collider switched off, but
    // the doors stay down.
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.doors);
        MazeRig r("press");
        MiniGameJesterChaise* b = r.Button(c.doors);
        r.Frames(1);
        // The player goes first on the same button, which also shows that a refused press does not
        // use it up.
        b->OnTriggerEnter(*r.pm->controller);
        r.Frames(1);
        EXPECT_TRUE(b->boxCollider->enabled()) << "walking into it presses nothing";
        EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("ClickButton3D"));

        b->OnTriggerEnter(r.DroneBody());
        r.Frames(1);
        // With its collider off the button cannot be entered again, so it works once.
        EXPECT_FALSE(b->boxCollider->enabled());
        EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("ClickButton3D"));
        EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("MoveDoorMaze"));
        // A little longer than the one second the doors take.
        r.Seconds(1.1f);
        for (const auto& leaf : b->animMove) EXPECT_NEAR(leaf->position().y, c.rise ? 4.8f : 1.3f, 0.02f);
    }
}

TEST(MiniGameJesterChaise, APressSendsTheJesterBackWhereItStandsAFrameAndASecondThenRunsAtEight) {
    MazeRig r("jester");
    JesterChaiseMovement* jester = r.Jester({0, 0, 20});
    r.Seconds(0.2f);  // hunting the player
    // Set by hand to a value other than 0, so that the reset below can be seen.
    jester->timeDuoi = 5.0f;
    MiniGameJesterChaise* b = r.Button(1);
    b->jesterChaise = jester;
    b->posJesterTele = r.Point("JesterStart", {-10, 0, 15});
    b->rotJester = {0, 90, 0};

    b->OnTriggerEnter(r.DroneBody());
    // The move, the turn and the stop all happen inside the trigger call, before any frame has
    // run.
    ExpectNear(jester->transform()->position(), {-10, 0, 15}, 0.01f);
    EXPECT_NEAR(jester->transform()->eulerAngles().y, 90.0f, 0.1f);
    EXPECT_EQ(jester->aIJesterChaise->speed, 0.0f);
    EXPECT_EQ(jester->timeDuoi, 0.0f) << "the speed-up starts over";
    r.Frames(2);
    EXPECT_TRUE(jester->aIJesterChaise->enabled());
    // Still short of the full second, so the jester must not have moved or got its speed back.
    r.Seconds(0.9f);
    EXPECT_LT(Flat(jester->transform()->position(), {-10, 0, 15}), 0.05f) << "it stands at its start";
    EXPECT_EQ(jester->aIJesterChaise->speed, 0.0f);
    // Together with the waits above this is just over a second after the press, when the chase
    // resumes.
    r.Seconds(0.15f);
    EXPECT_EQ(jester->aIJesterChaise->speed, 8.0f);
    // At speed 8 it can cover at most about 8 in this second. The player is some 18 away (10
    // across, 15 along), so it is still on its way and more than 3 from its start.
    r.Seconds(1.0f);
    EXPECT_GT(Flat(jester->transform()->position(), {-10, 0, 15}), 3.0f) << "and runs after the player";
}

TEST(MiniGameJesterChaise, TheLastButtonHandsBackToThePlayerShowsTheWayAndSlidesTheDoorTwice) {
    MazeRig r("handover");
    r.map->bGMRoomFlower = true;
    MiniGameJesterChaise* b = r.Button(1);
    // This flag and the two below turn a plain maze button into the last one; the cameras, the
    // light and the sliding leaves are what the handover then works through.
    b->droneClickButton = true;
    b->jesterDisplay = true;
    b->playBGLeaf = true;
    b->cam = r.Obj("DoorCam", nullptr, false);
    b->cam1 = r.Obj("DoorCam1", nullptr, false);
    b->activeTrueObj = {r.Obj("BoothLight", nullptr, false)};
    b->distanceMoveDoor = 1.3f;
    b->timeMoveDoor = 1.5f;
    GameObject* left = r.Obj("LeafLeft");
    GameObject* right = r.Obj("LeafRight");
    // The order matters: the first leaf slides towards negative z and the second towards positive
    // z.
    b->door = {left->transform(), right->transform()};
    JesterChaiseMovement* jester = r.Jester({0, 0, 20});
    b->jesterChaise = jester;
    // Not the first switch: no explanation and no offer freezes the game.
    Prefs::SAVE_FIRSTCHECKDRONE = 1;
    Prefs::SAVE_ClickRemoteDroneFirst = 1;
    r.Frames(1);
    // Puts the player at the drone's controls first, so that the press has something to hand back.
    r.gc->ChangeDrone();
    ASSERT_TRUE(r.gc->moveDrone);

    b->OnTriggerEnter(r.DroneBody());
    EXPECT_FALSE(r.gc->moveDrone) << "the player is back on foot";
    EXPECT_FALSE(r.droneControl->activeSelf());
    EXPECT_TRUE(b->cam->activeSelf());
    // The door camera replaces the player's view, so the two must not be on together.
    EXPECT_FALSE(r.pm->camTarget->activeSelf());
    // The door sound comes with a delay: silent at the press, playing by 0.55 s.
    EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("MoveDoorMaze"));
    r.Seconds(0.55f);
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("MoveDoorMaze"));
    // The jester is attached to the button but no start point is given, and its speed shows that
    // this press never stopped it.
    EXPECT_NE(jester->aIJesterChaise->speed, 0.0f) << "the handover leaves the jester where it is";

    r.Seconds(1.5f);  // 2 s: the second camera, the leaf room's music, the booth lit
    EXPECT_FALSE(b->cam->activeSelf());
    EXPECT_TRUE(b->cam1->activeSelf());
    EXPECT_TRUE(b->activeTrueObj[0]->activeSelf());
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("BGMJesterRoomLeaf"));
    // The two flags change over with the music, and a later revive reads them to choose what to
    // replay.
    EXPECT_FALSE(r.map->bGMRoomFlower);
    EXPECT_TRUE(r.map->bGMRoomLeaf);

    r.Seconds(2.6f);  // 4.6 s: first slide done
    EXPECT_NEAR(left->transform()->localPosition().z, -1.3f, 0.02f);
    EXPECT_NEAR(right->transform()->localPosition().z, 1.3f, 0.02f);
    EXPECT_FALSE(r.pm->camTarget->activeSelf());
    r.Seconds(0.5f);  // 5.1 s: the view is the player's again
    EXPECT_TRUE(r.pm->camTarget->activeSelf());
    EXPECT_TRUE(b->cam1->activeSelf()) << "the second camera stays on";
    // Each slide adds 1.3 to where the leaf stands, so the second ends at 2.6 and not at 1.3
    // again.
    r.Seconds(3.5f);  // 8.6 s: the second slide, from where the first left the leaves
    EXPECT_NEAR(left->transform()->localPosition().z, -2.6f, 0.02f);
    EXPECT_NEAR(right->transform()->localPosition().z, 2.6f, 0.02f);
}

TEST(MiniGameJesterChaise, AnEndButtonOnlyOpensItsOwnDoor) {
    MazeRig r("end");
    MiniGameJesterChaise* b = r.Button(1);
    // Sends the press down the single-door path, which takes its axis and its two delays from the
    // fields below. With both delays at 0 the move starts at once.
    b->moveDoorEnd = true;
    b->movePosition = MovePosition::MOVEY;
    b->delayOpenDoor = 0.0f;
    b->delaySoundOpenDoor = 0.0f;
    JesterChaiseMovement* jester = r.Jester({0, 0, 20});
    b->jesterChaise = jester;
    r.Frames(1);
    b->OnTriggerEnter(r.DroneBody());
    EXPECT_FALSE(b->boxCollider->enabled());
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("ClickButton3D"));
    // The maze door sound belongs to the ordinary buttons; here only the click is heard.
    EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("MoveDoorMaze"));
    r.Seconds(2.0f);
    // Only the distance along y is checked, not whether the door goes up or down.
    EXPECT_NEAR(std::fabs(b->animMove[0]->position().y - 1.3f), 3.5f, 0.05f) << "its door moved as an item's door does";
    EXPECT_NE(jester->aIJesterChaise->speed, 0.0f);
}

// A revive in the garden brings back the room music the player had reached and
// mutes the stage's bed under it: the flower room's up to the safe band, the
// leaf maze's inside it; before the vase nothing plays.
TEST(MapController, AGardenReviveReplaysTheRoomMusicOfItsCheckpoint) {
    struct Case {
        int checkpoint;
        bool flower, leaf;  // the map's music flags
        const char* plays;  // or null
    };
    // Checkpoint and flag have to agree: 0 and 2 go with the flower room, 3 with the leaf maze.
    // The last two rows pair a checkpoint with the other room's flag and expect silence.
    const Case cases[] = {
        {0, true, false, "BGMJesterRoomFlower"},
        {2, true, false, "BGMJesterRoomFlower"},
        {1, false, false, nullptr},
        {3, false, true, "BGMJesterRoomLeaf"},
        {3, true, false, nullptr},
        {2, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        MazeRig r("reset-music");
        // Gives the manager a stage bed whose mute flag can be read after the reset.
        r.am->sourceBackGroundIngame = r.am->gameObject()->AddComponent<AudioSource>();
        r.map->bGMRoomFlower = c.flower;
        r.map->bGMRoomLeaf = c.leaf;
        r.gc->vtSpawnAgain = c.checkpoint;
        r.map->ResetMap3();
        r.Frames(1);
        // Both tracks are checked, so the wrong one playing fails as well. The null test comes
        // first because a string cannot be built from a null name.
        for (const char* music : {"BGMJesterRoomFlower", "BGMJesterRoomLeaf"})
            EXPECT_EQ(r.am->CheckIfTheSoundIsOn(music), c.plays && std::string(music) == c.plays) << music;
        // The bed is muted only when a room track takes its place; otherwise it stays audible.
        EXPECT_EQ(r.am->sourceBackGroundIngame->mute, c.plays != nullptr);
    }
}
