/*
 * Checks a vase that takes a carried flower and then runs a timed reveal. One call to
 * ReleaseFlower spends the flower and sets off delayed steps, and the first test samples the world
 * between them. The rig supplies what those steps touch: sounds, background music, a map
 * controller and the objects to switch. The last test loads the vase from game content instead, to
 * check the wiring it ships with.
 */
#include <gtest/gtest.h>

#include "ItemRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/Flower.h"

using namespace playtest;

namespace {

struct VaseRig : ItemRig {
    Flower* vase = nullptr;
    GameObject* cam = nullptr;
    GameObject* icon = nullptr;
    GameObject* room = nullptr;
    MapController* map = nullptr;
    AudioSource* music = nullptr;

    explicit VaseRig(const std::string& name) : ItemRig("vase-" + name) {
        // The clips are long, so a sound started by an early step is still on when a later check
        // asks for it.
        for (const char* n : {"ReleaseFlower", "JesterDisplayRoomFlower", "BGMJesterRoomFlower"}) AddSound(n, 10.0);
        if (!am->sourceBackGroundIngame) am->sourceBackGroundIngame = am->gameObject()->AddComponent<AudioSource>();
        music = am->sourceBackGroundIngame.get();
        GameObject* mapRoot = Obj("Map");
        map = mapRoot->AddComponent<MapController>();
        w().FinishConstruction(mapRoot);
        gc->mapController = map;
        vase = Item<Flower>("Vase");
        vase->typeItem = TypeItem::FLOWER;
        auto* shown = vase->gameObject()->AddComponent<MeshRenderer>();
        // This renderer stands for the flower in the vase. It starts off, and placing the flower
        // turns it on.
        shown->SetEnabled(false);
        cam = Flag("RevealCam", false);
        icon = Flag("HoaIcon", true);
        room = Flag("FlowerRoom", false);
        vase->cam = cam;
        vase->hoaIcon = icon;
        vase->setActiveConditionTrue = {room};
    }
    // Returns a reference into the item table, so tests can both read and set the count. The table
    // must already be larger than the FLOWER index.
    int& Flowers() { return gc->theNumberOfItems[static_cast<int>(TypeItem::FLOWER)].number; }
};

}  // namespace

TEST(FlowerVase, PlacingTheFlowerRevealsTheRoomOpensTheVaseAndSwitchesTheMusic) {
    VaseRig r("place");
    // Guards the indexing in Flowers(), which does no bounds check of its own.
    ASSERT_GT(r.gc->theNumberOfItems.size(), static_cast<size_t>(TypeItem::FLOWER));
    r.Flowers() = 1;
    r.vase->ReleaseFlower();
    EXPECT_EQ(r.Flowers(), 0);
    EXPECT_TRUE(r.Heard("ReleaseFlower"));
    EXPECT_FALSE(r.icon->activeSelf());
    EXPECT_TRUE(r.vase->gameObject()->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(r.vase->boxCollider->enabled());
    // The music is still on right after the call and muted by 0.6 s, so the mute is a delayed step
    // and not part of the placing itself.
    EXPECT_FALSE(r.music->mute);
    r.Seconds(0.6f);
    EXPECT_TRUE(r.music->mute);
    EXPECT_FALSE(r.cam->activeSelf());
    r.Seconds(0.5f);  // 1.1 s
    EXPECT_TRUE(r.cam->activeSelf());
    EXPECT_TRUE(r.room->activeSelf());
    EXPECT_TRUE(r.Heard("JesterDisplayRoomFlower"));
    // The reveal has to come before the door sound: the camera and room are on at 1.1 s, while the
    // door is heard between 1.1 s and 2.6 s.
    EXPECT_FALSE(r.Heard("OpenDoor"));
    r.Seconds(1.5f);  // 2.6 s
    EXPECT_TRUE(r.Heard("OpenDoor"));
    EXPECT_FALSE(r.map->bGMRoomFlower);
    r.Seconds(0.5f);  // 3.1 s
    EXPECT_TRUE(r.map->bGMRoomFlower);
    EXPECT_TRUE(r.Heard("BGMJesterRoomFlower"));
    r.Seconds(1.0f);  // 4.1 s: the view is back
    EXPECT_FALSE(r.cam->activeSelf());
}

TEST(FlowerVase, WithoutAFlowerTheVaseRefusesAndOffersNothing) {
    VaseRig r("empty");
    r.Flowers() = 0;
    r.vase->ReleaseFlower();
    EXPECT_TRUE(r.Heard("NotOpenDoorKey"));
    EXPECT_FALSE(r.rewards->gameObject()->activeSelf());
    EXPECT_TRUE(r.icon->activeSelf());
    // A refusal leaves the collider on, so the vase can be tried again, and the count must not
    // drop below 0.
    EXPECT_TRUE(r.vase->boxCollider->enabled());
    EXPECT_EQ(r.Flowers(), 0);
}

TEST(FlowerVase, TemplateComesWiredAndHidesThePlacedFlower) {
    ItemRig r("vase-template");
    // The content root has to be set before Load looks for the template. GAME_SOURCE_DIR is a
    // macro the build must supply.
    AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
    GameObject* go = Instantiate(AssetDatabase::Get().Load<Template>("FlowerVase"));
    ASSERT_TRUE(go);
    auto* vase = go->GetComponent<Flower>();
    // The vase pointer is tested first, so a missing component fails the assertion instead of
    // being dereferenced.
    ASSERT_TRUE(vase && vase->cam && vase->hoaIcon && vase->boxCollider);
    EXPECT_EQ(vase->typeItem, TypeItem::FLOWER);
    EXPECT_EQ(vase->animMove.size(), 2u);
    EXPECT_FALSE(go->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(vase->cam->activeSelf());
}
