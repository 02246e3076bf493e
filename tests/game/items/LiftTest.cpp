#include <gtest/gtest.h>

#include "../player/PlayRig.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/Items.h"

using namespace playtest;

namespace {

struct LiftRig : PlayRig {
    Items* lift = nullptr;
    Ref<Transform> cabin;  // goes with the map when the ride ends
    GameObject* mapRoot = nullptr;
    PlayerMovement* pm = nullptr;

    explicit LiftRig(const std::string& name) : PlayRig("lift-" + name) {
        mapRoot = Obj("Map");
        gc->mapController = mapRoot->AddComponent<MapController>();
        GameObject* cab = Obj("Cabin", mapRoot);
        cab->transform()->SetLocalPosition({0, 5, 0});
        GameObject* button = Obj("LiftButton", cab);
        button->SetTag("Items");
        auto* box = button->AddComponent<BoxCollider>();
        lift = button->AddComponent<Items>();
        GameObject* lever = Obj("Lever", cab);
        lift->changeColorElevator = lever->AddComponent<MeshRenderer>();
        lift->boxCollider = box;
        lift->animMove = {cab->transform()};
        lift->statusItem = StatusItem::ANIM;
        lift->typeButton = TypeButton::ButtonElevator;
        world->FinishConstruction(mapRoot);
        cabin = cab->transform();
        hud->gameObject()->SetActive(true);
        pm = Pawn({0, 5, 0});
        gc->inGame = true;
    }
};

}  // namespace

TEST(Lift, EndsTheMapWithTheRightScreenAndProgress) {
    struct Case {
        const char* what;
        int numLevel;
        int level;
        bool fullChapter;
        int levelAfter;
        int levelEndAfter;
    };
    const Case cases[] = {
        {"last map", 2, 2, true, 2, 1},
        {"highest map reached, not the last", 1, 1, false, 2, 0},
        {"replaying an earlier map", 0, 2, false, 2, 0},
    };
    for (const Case& c : cases) {
        LiftRig r("end");
        Prefs::LEVEL = c.level;
        Prefs::LEVEL_END = 0;
        r.gc->numLevel = c.numLevel;
        r.lift->MoveElevator();
        EXPECT_TRUE(r.Playing("Wipers")) << c.what;
        EXPECT_TRUE(r.Playing("MoveEvelator")) << c.what;
        EXPECT_FALSE(r.lift->boxCollider->enabled()) << c.what;
        EXPECT_FALSE(r.stick->gameObject()->activeSelf()) << c.what;
        EXPECT_EQ(r.pm->transform()->parent(), r.cabin.get()) << c.what;
        ExpectNear(r.pm->transform()->localPosition(), {0, 0.105f, 0});

        r.Seconds(4.3f);  // lever 0.4 s, then a 4 s ride
        EXPECT_FALSE(r.ui->winUI->gameObject()->activeSelf()) << c.what;
        EXPECT_TRUE(r.gc->inGame) << c.what;
        // The last height the cabin had before the map went away with it.
        float lastY = 0;
        for (int f = 0; f < 12; ++f) {
            if (r.cabin) lastY = r.cabin->localPosition().y;
            r.Frames(1);
        }
        EXPECT_NEAR(lastY, 5 - 3.284f, 1e-3f) << c.what;
        EXPECT_EQ(r.ui->winFullChapterUI->gameObject()->activeSelf(), c.fullChapter) << c.what;
        EXPECT_EQ(r.ui->winUI->gameObject()->activeSelf(), !c.fullChapter) << c.what;
        EXPECT_FALSE(r.gc->inGame) << c.what;
        EXPECT_EQ(static_cast<int>(Prefs::LEVEL), c.levelAfter) << c.what;
        EXPECT_EQ(static_cast<int>(Prefs::LEVEL_END), c.levelEndAfter) << c.what;
        r.Frames(1);
        EXPECT_FALSE(r.gc->mapController) << c.what;  // the map is destroyed
    }
}

TEST(Lift, DoesNothingOnceThePlayerHasLost) {
    LiftRig r("lost");
    r.gc->loseGame = true;
    r.lift->MoveElevator();
    EXPECT_TRUE(r.lift->boxCollider->enabled());
    EXPECT_FALSE(r.Playing("MoveEvelator"));
    EXPECT_NE(r.pm->transform()->parent(), r.cabin);
    r.Seconds(5.0f);
    EXPECT_NEAR(r.cabin->localPosition().y, 5.0f, 1e-4f);
    EXPECT_FALSE(r.ui->winUI->gameObject()->activeSelf());
}
