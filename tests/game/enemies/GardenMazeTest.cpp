// The garden's leaf maze as shipped: the merge behind the cage bars wakes the
// combined jester through its animation events, and the doors the drone's
// buttons raise change where that jester can walk; the booth's ledge is out
// of its reach whatever is open.
#include <gtest/gtest.h>

#include "../player/PlayRig.h"
#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/drone/MiniGameJesterChaise.h"
#include "game/services/FirebaseLog.h"

using namespace playtest;

namespace {

struct GardenRig : PlayRig {
    MapController* map = nullptr;
    GameObject* stage = nullptr;
    NavMeshSurface* surface = nullptr;
    Collider* drone = nullptr;

    GardenRig() : PlayRig("garden-maze") {
        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
        GameObject* fb = Obj("Analytics");
        fb->AddComponent<FirebaseLog>();
        world->FinishConstruction(fb);
        GameObject* m = Instantiate(AssetDatabase::Get().Load<Template>("Map1"));
        map = m->GetComponent<MapController>();
        gc->mapController = map;
        gc->inGame = true;
        Prefs::SAVE_LEVEL_GAME = 2;
        for (size_t s = 0; s < map->mapActive.size(); ++s) map->mapActive[s]->SetActive(s == 2);
        stage = map->mapActive[2].get();
        GameObject* d = Obj("DroneBody");
        d->SetTag("Drone");
        drone = d->AddComponent<BoxCollider>();
        world->FinishConstruction(d);
        Frames(2);
        surface = stage->GetComponent<NavMeshSurface>();
    }

    GameObject* Find(const std::string& path) {
        Transform* t = stage->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Whether the jester's start has a whole way to `to`.
    bool Walkable(Vector3 to) {
        std::vector<Vector3> corners;
        bool complete = false;
        return surface->mesh().FindPath({190, 0, -40}, to, corners, &complete) && complete;
    }
    void Press(const std::string& button) {
        auto* b = Find("R4LeafMaze/" + button)->GetComponent<MiniGameJesterChaise>();
        b->OnTriggerEnter(*drone);
        Seconds(2.5f);  // the doors are up
    }
};

}  // namespace

TEST(GardenMaze, TheMergesEventsHideTheTwoJestersAndWakeTheCombinedOne) {
    GardenRig r;
    GameObject* green = r.Find("R4LeafMaze/MergeRig/MergeGreen");
    GameObject* purple = r.Find("R4LeafMaze/MergeRig/MergePurple");
    GameObject* grown = r.Find("R4LeafMaze/MergeRig/CombinedParent/MergeCombined");
    GameObject* parent = r.Find("R4LeafMaze/MergeRig/CombinedParent");
    GameObject* chaser = r.Find("R4LeafMaze/Combined");
    ASSERT_TRUE(green && purple && grown && parent && chaser);
    EXPECT_FALSE(chaser->activeSelf());
    r.Find("R4LeafMaze/MergeRig")->SetActive(true);
    r.Seconds(1.0f);
    EXPECT_TRUE(green->activeSelf() && purple->activeSelf());
    EXPECT_FALSE(grown->activeSelf());
    r.Seconds(1.0f);  // they have met
    EXPECT_FALSE(green->activeSelf() || purple->activeSelf());
    EXPECT_TRUE(grown->activeSelf());
    EXPECT_FALSE(chaser->activeSelf());
    r.Seconds(2.0f);  // the scene is over
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_TRUE(chaser->activeSelf()) << "the combined jester in the maze is awake";
}

TEST(GardenMaze, TheDronesButtonsOpenTheJestersWayWingByWingButNeverOntoTheBooth) {
    GardenRig r;
    ASSERT_TRUE(r.surface && r.surface->baked());
    const Vector3 hall{200, 0, -44}, northEast{205.5, 0, -38}, pastCobweb{210, 0, -38}, southWest{190, 0, -54},
        booth{200, 1, -55};
    EXPECT_TRUE(r.Walkable(hall)) << "the west wing opens onto the hall";
    EXPECT_FALSE(r.Walkable(northEast)) << "door A is shut";
    EXPECT_FALSE(r.Walkable(southWest)) << "doors B1 and B2 are shut";
    r.Press("MB1");
    EXPECT_TRUE(r.Walkable(northEast));
    EXPECT_FALSE(r.Walkable(pastCobweb)) << "the cobweb's hole is the drone's way only";
    EXPECT_FALSE(r.Walkable(southWest));
    r.Press("MB2");
    EXPECT_TRUE(r.Walkable(southWest));
    // The booth's door open too: its ledge is still a step too high.
    r.Find("R4LeafMaze/BoothDoor/LeafLeft")->SetActive(false);
    r.Find("R4LeafMaze/BoothDoor/LeafRight")->SetActive(false);
    r.Frames(2);
    EXPECT_FALSE(r.Walkable(booth));
}
