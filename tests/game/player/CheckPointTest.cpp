// Checkpoint zones: the player walking through one moves the retry point of
// the stage, once; nothing else that enters does.
#include "PlayRig.h"

#include "engine/physics/BoxCollider.h"
#include "game/player/SpawnAgainPlayer.h"

using namespace playtest;

namespace {

SpawnAgainPlayer* Zone(PlayRig& r, const std::string& name, float z, int vtSpawn) {
    GameObject* go = r.Obj(name);
    go->transform()->SetPosition({0, 1.5f, z});
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {6, 3, 1};
    auto* zone = go->AddComponent<SpawnAgainPlayer>();
    zone->vtSpawn = vtSpawn;
    r.w().FinishConstruction(go);
    return zone;
}

void Walk(PlayRig& r, PlayerMovement* pm, float dz, float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
        pm->controller->Move({0, 0, dz / static_cast<float>(frames)});
        r.Frames(1);
    }
}

}  // namespace

TEST(SpawnAgainPlayer, WalkingThroughMovesTheRetryPointOnceAndRemovesTheZone) {
    PlayRig r("checkpoint-walk");
    PlayerMovement* pm = r.Pawn({0, 0, 0});
    r.gc->vtSpawnAgain = 0;
    Ref<SpawnAgainPlayer> near = Zone(r, "CheckPoint3", 3, 3);
    Ref<SpawnAgainPlayer> far = Zone(r, "CheckPoint1", 8, 1);
    r.Frames(2);
    EXPECT_EQ(r.gc->vtSpawnAgain, 0) << "nothing is crossed yet";

    Walk(r, pm, 4.5f, 1.0f);
    EXPECT_EQ(r.gc->vtSpawnAgain, 3);
    EXPECT_FALSE(near) << "a used checkpoint removes itself";
    ASSERT_TRUE(far);

    // Zones go by the order they are crossed, not by their numbers.
    Walk(r, pm, 5.0f, 1.0f);
    EXPECT_EQ(r.gc->vtSpawnAgain, 1);
    EXPECT_FALSE(far);

    // Walking back over the spot of the first zone changes nothing now.
    Walk(r, pm, -8.0f, 1.5f);
    EXPECT_EQ(r.gc->vtSpawnAgain, 1);
}

TEST(SpawnAgainPlayer, OnlyThePlayerCounts) {
    PlayRig r("checkpoint-other");
    r.gc->vtSpawnAgain = 2;
    Ref<SpawnAgainPlayer> zone = Zone(r, "CheckPoint4", 3, 4);
    GameObject* crate = r.Obj("Crate");
    crate->SetTag("Enemy");
    auto* body = crate->AddComponent<BoxCollider>();
    r.w().FinishConstruction(crate);
    zone->OnTriggerEnter(*body);
    r.Frames(1);
    EXPECT_EQ(r.gc->vtSpawnAgain, 2);
    EXPECT_TRUE(zone);
}
