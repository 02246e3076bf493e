// Stages start switched off and come on one after another as each is played
// out. A monster of a later stage must find the floor of its own stage then:
// a mesh baked once, from whatever stage was on at load, leaves it standing
// off the mesh for the whole of its stage.
#include <gtest/gtest.h>

#include "../player/PlayRig.h"
#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/nav/NavAgentBase.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/enemies/NextStageSwitch.h"
#include "game/services/FirebaseLog.h"

using namespace playtest;

TEST(StageNavigation, AMonsterOfAStageReachedByPlayingThroughStandsOnItsStagesMeshAndHasAPath) {
    PlayRig r("stage-navigation");
    AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
    GameObject* fb = r.Obj("Analytics");
    fb->AddComponent<FirebaseLog>();
    r.world->FinishConstruction(fb);
    GameObject* m = Instantiate(AssetDatabase::Get().Load<Template>("Map1"));
    ASSERT_TRUE(m);
    auto* map = m->GetComponent<MapController>();
    ASSERT_TRUE(map);
    r.gc->mapController = map;
    r.gc->inGame = true;
    // A new game: only the first stage is on.
    Prefs::SAVE_LEVEL_GAME = 0;
    for (size_t s = 0; s < map->mapActive.size(); ++s) map->mapActive[s]->SetActive(s == 0);
    r.Frames(2);

    int stagesWithMonsters = 0;
    for (size_t s = 1; s < map->mapActive.size(); ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        SwitchToNextStage({0, 0}, false);  // moves the stage index on
        r.Frames(2);
        GameObject* stage = map->mapActive[s].get();
        ASSERT_EQ(Prefs::SAVE_LEVEL_GAME, static_cast<int>(s));
        ASSERT_TRUE(stage->activeSelf());
        const auto agents = stage->GetComponentsInChildren<NavAgentBase>(true);
        if (agents.empty()) continue;
        ++stagesWithMonsters;
        auto* surface = stage->GetComponent<NavMeshSurface>();
        ASSERT_TRUE(surface && surface->baked()) << "the stage's floor is baked once it is on";
        const Vector3 start = map->posLoadPlayerGame[s]->position();
        for (NavAgentBase* a : agents) {
            SCOPED_TRACE(a->gameObject()->name);
            // Woken the way its stage wakes it: its object switched on, its agent
            // too (a hunter switches it on when the hunt starts).
            for (Transform* t = a->transform(); t && t != stage->transform(); t = t->parent())
                t->gameObject()->SetActive(true);
            a->SetEnabled(true);
            r.Frames(1);
            EXPECT_TRUE(a->isOnNavMesh()) << "placed on its own stage's mesh";
            std::vector<Vector3> corners;
            ASSERT_TRUE(surface->mesh().FindPath(a->transform()->position(), start, corners));
            EXPECT_GE(corners.size(), 2u) << "a way towards the stage's start";
        }
    }
    EXPECT_GE(stagesWithMonsters, 1) << "a later stage has a monster to check";
}
