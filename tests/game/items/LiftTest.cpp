/*
 * Rides the lift that ends a map and checks the rider, the saved progress and the closing screen.
 * MoveElevator starts it all: the player becomes a child of the cabin and turns to face out, the
 * lever moves, the cabin descends, and at the end the result is saved and the map destroyed. The
 * map takes the cabin with it, so code that runs after the ride must test the cabin reference
 * before using it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../player/PlayRig.h"
#include "engine/math/Mathf.h"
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
        // The button and lever hang under the cabin and the cabin under the map, so the ride
        // carries them along and destroying the map root removes them all.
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
        // Construction is finished once for the whole tree, after the lift's fields are wired.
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
    // numLevel is the map being played and counts from 0, while LEVEL is the saved progress.
    // Finishing map 1 with progress 1 raises it to 2; finishing map 0 with progress 2 leaves it at
    // 2. On map 2, the last, LEVEL stays put and LEVEL_END becomes 1.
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

        // The ride ends at 0.4 + 4 = 4.4 s, so at 4.3 s nothing may have been decided yet.
        r.Seconds(4.3f);  // lever 0.4 s, then a 4 s ride
        EXPECT_FALSE(r.ui->winUI->gameObject()->activeSelf()) << c.what;
        EXPECT_TRUE(r.gc->inGame) << c.what;
        // The last height the cabin had before the map went away with it.
        float lastY = 0;
        for (int f = 0; f < 12; ++f) {
            // The height is read before each frame and only while the cabin exists, so lastY keeps
            // the final value, 5 - 3.284 = 1.716, after the map is gone.
            if (r.cabin) lastY = r.cabin->localPosition().y;
            r.Frames(1);
        }
        EXPECT_NEAR(lastY, 5 - 3.284f, 1e-3f) << c.what;
        EXPECT_EQ(r.ui->winFullChapterUI->gameObject()->activeSelf(), c.fullChapter) << c.what;
        EXPECT_EQ(r.ui->winUI->gameObject()->activeSelf(), !c.fullChapter) << c.what;
        EXPECT_FALSE(r.gc->inGame) << c.what;
        EXPECT_EQ(static_cast<int>(Prefs::LEVEL), c.levelAfter) << c.what;
        EXPECT_EQ(static_cast<int>(Prefs::LEVEL_END), c.levelEndAfter) << c.what;
        // One more frame lets the destruction take effect before the controller reference is
        // tested.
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
    // Longer than a full ride of 4.4 s, so a ride that merely started late would also be noticed.
    r.Seconds(5.0f);
    EXPECT_NEAR(r.cabin->localPosition().y, 5.0f, 1e-4f);
    EXPECT_FALSE(r.ui->winUI->gameObject()->activeSelf());
}

TEST(Lift, TurnsTheRiderFromTheButtonToFaceOutOfTheOpenSide) {
    struct Case {
        const char* what;
        float cabinYaw;
        float outYaw;  // world yaw from the back wall's button through the cabin's middle
    };
    // With the cabin at yaw 0 the button lies towards +x, so the player looks along 90 and out is
    // -90. Turning the cabin by -90 moves the button to +z, which makes the look 0 and out 180.
    // Both cases are half turns.
    const Case cases[] = {{"cabin as built", 0, -90}, {"cabin turned as in the lift hall", -90, 180}};
    for (const Case& c : cases) {
        LiftRig r("turn");
        r.cabin->SetRotation(Quaternion::Euler(0, c.cabinYaw, 0));
        r.lift->transform()->SetLocalPosition({1.4f, 1.2f, 0});
        // Looking down a little at the button on the back wall.
        r.pm->setCamControl->tempCamTarget = {15, c.cabinYaw + 90};
        r.lift->MoveElevator();
        r.Seconds(0.5f);
        const Vector2 halfway = r.pm->setCamControl->tempCamTarget;
        // DeltaAngle compares along the shorter way round, so 180 and -180 count as the same
        // direction.
        EXPECT_GT(std::abs(Mathf::DeltaAngle(halfway.y, c.cabinYaw + 90)), 20.0f)
            << c.what << ": the turn is under way";
        EXPECT_GT(std::abs(Mathf::DeltaAngle(halfway.y, c.outYaw)), 20.0f) << c.what << ": and not yet done";
        // By 1.2 s the turn must be complete, long before the ride ends.
        r.Seconds(0.7f);
        const Vector2 look = r.pm->setCamControl->tempCamTarget;
        EXPECT_NEAR(Mathf::DeltaAngle(look.y, c.outYaw), 0.0f, 0.5f) << c.what;
        EXPECT_NEAR(look.x, 0.0f, 0.5f) << c.what << ": a level view out of the cabin";
    }
}
