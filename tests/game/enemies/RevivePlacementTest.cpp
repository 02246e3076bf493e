// A revive must not land the player where a monster can wait within its hunt
// range: it turns on a player within 10 m and kills within 5 (straight-line,
// through walls), so a checkpoint near a waypoint, or near the shut door a
// monster hunting towards it stops at, kills the player again at every revive.
#include <gtest/gtest.h>

#include "../player/PlayRig.h"
#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/enemies/EnemyController.h"

using namespace playtest;

namespace {
constexpr float kHuntRange = 10.0f;
}  // namespace

TEST(RevivePlacement, NoCheckpointOfMap1IsWithinHuntRangeOfWhereAMonsterWaits) {
    PlayRig r("revive-placement");
    AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
    GameObject* m = Instantiate(AssetDatabase::Get().Load<Template>("Map1"));
    ASSERT_TRUE(m);
    auto* map = m->GetComponent<MapController>();
    ASSERT_TRUE(map);
    ASSERT_EQ(map->mapActive.size(), map->spawnAgains.size());
    for (size_t s = 0; s < map->mapActive.size(); ++s) {
        GameObject* stage = map->mapActive[s].get();
        ASSERT_TRUE(stage);
        const auto monsters = stage->GetComponentsInChildren<EnemyController>(true);
        if (monsters.empty()) continue;
        // The stage's walkable floor as it stands when built: every gate shut.
        stage->SetActive(true);
        auto* surface = stage->GetComponent<NavMeshSurface>();
        ASSERT_TRUE(surface) << "each stage has its own navigation mesh";
        ASSERT_TRUE(surface->Bake());
        for (EnemyController* e : monsters) {
            std::vector<Vector3> waits;
            for (const PointMove& g : e->pointMoves)
                for (const Ref<Transform>& p : g.point)
                    if (p) waits.push_back(p->position());
            for (const Ref<Transform>& cp : map->spawnAgains[s].pointSpawn) {
                if (!cp) continue;
                SCOPED_TRACE("stage " + std::to_string(s) + " " + cp->gameObject()->name);
                std::vector<Vector3> spots = waits;
                std::vector<Vector3> corners;
                bool reachable = false;
                // Hunting a player revived behind a shut door, it stops at the door.
                if (surface->mesh().FindPath(e->transform()->position(), cp->position(), corners, &reachable) &&
                    !reachable)
                    spots.push_back(corners.back());
                for (const Vector3& w : spots) EXPECT_GT(Vector3::Distance(w, cp->position()), kHuntRange);
            }
        }
    }
}
