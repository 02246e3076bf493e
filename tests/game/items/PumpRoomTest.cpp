// The pump room's puzzles: the hammer and the test tubes, the valve and its
// on-screen wheel draining the water, and the dial behind the pump button.
#include <gtest/gtest.h>

#include "PumpRoomRig.h"
#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "game/mechanisms/Drawer.h"
#include "game/player/SelectionManager.h"
#include "game/player/SetCamControl.h"
#include "game/ui/ItemRewardsPopup.h"

using namespace playtest;

namespace {

// Builds a fresh selection object, aims it at the item and fires one shot, so the test reaches the
// item through SelectionManager::Shoot and not by calling the item directly. Assigning _selection
// by hand replaces aiming. The object is switched off at the end, so a test that calls this
// several times does not leave several active selections running beside each other.
void Use(PumpRoomRig& r, Items& item) {
    GameObject* selObj = r.Obj("Selection");
    auto* sel = selObj->AddComponent<SelectionManager>();
    r.w().FinishConstruction(selObj);
    sel->_selection = item.transform();
    sel->Shoot();
    selObj->SetActive(false);
}

}  // namespace

// With no hammer in hand the strike has to change nothing: the tube stays active and keeps the
// Items tag, so it can be struck again once the player has the hammer.
TEST(TestTube, BareHandedStrikeIsRefusedWithAHammerOffer) {
    PumpRoomRig r("bare");
    r.OffersDue(true);
    Use(r, *r.a.tube);
    EXPECT_TRUE(r.Heard("NotOpenDoorKey"));
    EXPECT_TRUE(r.OfferShown("Hammer"));
    EXPECT_FALSE(r.Heard("SprayTestTube"));
    EXPECT_TRUE(r.a.tube->gameObject()->activeSelf());
    EXPECT_TRUE(r.a.tube->gameObject()->CompareTag("Items"));
    // Waits past the three seconds after which a flooded room loses the run, so a flood started by
    // mistake would show up here.
    r.Seconds(3.5f);
    EXPECT_FALSE(r.Lost());
}

// Two strikes follow a single pick-up. A hammer used up by the first would leave the count at 0
// and the second tube standing.
TEST(TestTube, TheHammerIsPickedOnceAndNeverUsedUp) {
    PumpRoomRig r("hammer");
    Use(r, *r.hammer);
    EXPECT_EQ(r.Hammers(), 1);
    EXPECT_TRUE(r.Heard("PickKey"));
    EXPECT_FALSE(r.hammer->gameObject()->activeSelf());
    // The y scale of the water object is its level, and 0 means drained. Both columns are emptied
    // first because a strike on a full tube leaves the tube standing, which would fail the checks
    // on activeSelf.
    r.a.water->SetLocalScale({1, 0, 1});
    r.b.water->SetLocalScale({1, 0, 1});
    Use(r, *r.a.tube);
    Use(r, *r.b.tube);
    EXPECT_FALSE(r.a.tube->gameObject()->activeSelf());
    EXPECT_FALSE(r.b.tube->gameObject()->activeSelf());
    EXPECT_EQ(r.Hammers(), 1);
}

TEST(TestTube, StrikingAFullTubeFloodsTheRoomAndLosesTheRunAfterThreeSeconds) {
    PumpRoomRig r("full");
    r.Hammers() = 1;
    // Draining is switched on by hand, without the wheel, so that the discharge sound is already
    // playing. The strike can then be seen to silence it.
    r.valve->canReduceWater = true;
    r.valve->speedWater = 1;
    r.Frames(2);
    ASSERT_TRUE(r.Heard("DischargeTestTube"));
    // Read before the strike, as the reference for the shake. Taken later, the rotation could
    // already include some of it.
    const Quaternion camAtRest = r.a.cam->transform()->localRotation();
    Use(r, *r.a.tube);
    EXPECT_TRUE(r.Heard("SprayTestTube"));
    EXPECT_FALSE(r.Heard("DischargeTestTube"));
    // Losing the Items tag keeps a tube that is already spraying from being struck a second time.
    EXPECT_TRUE(r.a.tube->gameObject()->CompareTag("Untagged"));
    EXPECT_TRUE(r.a.spray->activeSelf());
    EXPECT_TRUE(r.a.cam->activeSelf());
    // The view moves from the player's camera target to the tube's own camera, and the stick is
    // disabled, so the player cannot walk during the flood.
    EXPECT_FALSE(r.gc->playerMovement->setCamControl->camTarget->gameObject()->activeSelf());
    EXPECT_FALSE(r.stick->enabled());
    r.Seconds(1.0f);
    EXPECT_GT(Quaternion::Angle(r.a.cam->transform()->localRotation(), camAtRest), 0.1f) << "the close-up shakes";
    EXPECT_TRUE(r.a.jet->isPlaying());
    EXPECT_GT(r.a.jet->particleCount(), 10) << "the burst tube sprays";
    // Brackets the three-second delay: 1.0 + 1.9 = 2.9 seconds is still in play, and another 0.2
    // makes 3.1, when the run is lost.
    r.Seconds(1.9f);
    EXPECT_FALSE(r.Lost());
    r.Seconds(0.2f);
    EXPECT_TRUE(r.Lost());
    EXPECT_TRUE(r.ui->loseUI->gameObject()->activeSelf());
    // Losing also undoes the flood: spray and close-up go off, the tag comes back and the intact
    // model is still there, because play may resume from this state.
    EXPECT_FALSE(r.a.spray->activeSelf());
    EXPECT_FALSE(r.a.cam->activeSelf());
    EXPECT_TRUE(r.a.tube->gameObject()->CompareTag("Items")) << "a revive meets the tube as it was";
    EXPECT_TRUE(r.a.intact->activeSelf());
}

TEST(TestTube, StrikingADrainedTubeShattersItAndThrowsTheShardsApart) {
    PumpRoomRig r("drained");
    r.Hammers() = 1;
    r.a.water->SetLocalScale({1, 0, 1});
    // Start positions are taken while the shards are still at rest, since the strike itself sets
    // them moving.
    const Vector3 leftAt = r.a.left->transform()->position();
    const Vector3 rightAt = r.a.right->transform()->position();
    Use(r, *r.a.tube);
    EXPECT_TRUE(r.Heard("BrokenGlass"));
    EXPECT_FALSE(r.a.tube->gameObject()->activeSelf());
    EXPECT_FALSE(r.a.intact->activeInHierarchy());
    EXPECT_TRUE(r.a.broken->activeSelf());
    // A kinematic body ignores forces, so the shards can fly only once this flag is cleared.
    EXPECT_FALSE(r.a.left->isKinematic);
    EXPECT_FALSE(r.a.right->isKinematic);
    r.Frames(10);
    // The halves part along z: the left list goes towards negative z and the right towards
    // positive, each by more than one unit within ten frames.
    EXPECT_LT(r.a.left->transform()->position().z, leftAt.z - 1.0f);
    EXPECT_GT(r.a.right->transform()->position().z, rightAt.z + 1.0f);
    EXPECT_FALSE(r.Heard("SprayTestTube"));
    EXPECT_TRUE(r.b.tube->gameObject()->activeSelf()) << "each tube breaks on its own";
    r.Seconds(3.5f);
    EXPECT_FALSE(r.Lost());
}

// The drag steps of one slow turn of the on-screen wheel and back, with the
// valve's speed and draining after each.
TEST(SteeringWheelMap4, EachFullTurnChangesTheDrainSpeedByOneStep) {
    PumpRoomRig r("turns");
    struct Step {
        float angle;
        bool right;
        float speed;
        bool draining;
    };
    // The rows share one valve and build on each other, so their order matters: 370 gives speed 2
    // on the first pass but 1 after the wheel has been turned back. Going forward, 360 gives 1,
    // the next step past it 2, then 720 gives 3 and 1080 gives 4, while 700 and 1085 change
    // nothing. Going back, speed reaches 0 at 360, yet draining stays set until the angle is 0.
    const Step steps[] = {
        {350, true, 0, false},  {360, true, 1, true},   {370, true, 2, true},  {700, true, 2, true},
        {720, true, 3, true},   {1080, true, 4, true},  {1085, true, 4, true}, {1079, false, 3, true},
        {1075, false, 2, true}, {1000, false, 2, true}, {720, false, 1, true}, {500, false, 1, true},
        {360, false, 0, true},  {300, true, 0, true},   {370, true, 1, true},  {360, false, 0, true},
        {10, false, 0, true},   {0, false, 0, false},   {370, true, 1, true},
    };
    for (const Step& s : steps) {
        r.valve->CheckSpeedWater(s.angle, s.right);
        EXPECT_FLOAT_EQ(r.valve->speedWater, s.speed) << "at " << s.angle;
        EXPECT_EQ(r.valve->canReduceWater, s.draining) << "at " << s.angle;
    }
}

// Covers the whole way from selecting the valve to leaving it, with real drag events in place of
// direct calls to CheckSpeedWater.
TEST(SteeringWheelMap4, TheWheelOverlayDrivesTheValveAndDrainingGoesOnAfterLeavingIt) {
    PumpRoomRig r("overlay");
    r.OffersDue(true);
    Use(r, *r.valve);
    EXPECT_TRUE(r.OfferShown("Valve"));
    EXPECT_TRUE(r.wheelUi->gameObject()->activeSelf());
    EXPECT_TRUE(r.valveCam->activeSelf());
    // While the overlay is open the valve is not selectable, so it cannot be opened twice. Leaving
    // the overlay gives the tag back.
    EXPECT_TRUE(r.valve->gameObject()->CompareTag("Untagged"));
    EXPECT_FALSE(r.stick->enabled());

    // Drag round the wheel's right half, then the left, twice over: two full turns.
    PointerEventData down;
    r.wheelUi->OnPointerDown(down);
    // The drag positions below are laid out around this point, at a radius of 100.
    const Vector2 c = r.wheelUi->centerPoint;
    for (int turn = 0; turn < 2; ++turn) {
        // Sine goes to x and cosine to y, so 0 degrees is the top and the angle grows clockwise:
        // 90 gives (100, 0), the right-hand side, and 270 the left.
        for (int deg = 10; deg <= 360; deg += 10) {
            PointerEventData e;
            const float th = static_cast<float>(deg) * Mathf::Deg2Rad;
            // At 180 and 360 the sine is almost 0, so rounding alone would pick the half. The 0.01
            // offset settles it: 180 still belongs to the right half, 360 to the left.
            const float side = deg <= 180 ? 0.01f : -0.01f;  // the bottom and the top count to their half
            e.position = c + Vector2{std::sin(th) * 100.0f + side, std::cos(th) * 100.0f};
            r.wheelUi->OnDrag(e);
        }
    }
    // Two turns of 360 must add up to 720, so the wheel has to carry its angle past the top and
    // not start again from 0.
    EXPECT_NEAR(r.wheelUi->wheelAngle, 720.0f, 1.0f);
    EXPECT_TRUE(r.valve->canReduceWater);
    // Forward on either half is forward: 1 at the first full turn, 2 on the next step, 3 at the second.
    EXPECT_FLOAT_EQ(r.valve->speedWater, 3.0f);

    r.hud->ExitSteeringWheelUI();
    EXPECT_FALSE(r.wheelUi->gameObject()->activeSelf());
    EXPECT_FALSE(r.valveCam->activeSelf());
    EXPECT_TRUE(r.valve->gameObject()->CompareTag("Items"));
    EXPECT_TRUE(r.stick->enabled());
    // Measured after the overlay is closed, so the fall in level proves that draining does not
    // depend on the wheel view.
    const float before = r.a.water->localScale().y;
    r.Seconds(1.0f);
    // At speed 3 the level should fall by 3 * 0.01 = 0.03 in one second, and the tolerance leaves
    // room for a frame more or less.
    EXPECT_NEAR(before - r.a.water->localScale().y, r.valve->speedWater * 0.01f, 0.002f);
    EXPECT_TRUE(r.Heard("DischargeTestTube"));
}

// Clockwise then back round the wheel, the finger crossing both halves each
// way: the way the wheel goes decides, wherever the finger is.
TEST(SteeringWheelMap4, TurningTheWheelBackSlowsTheDrainingToAStandstillAndForwardStartsItAgain) {
    PumpRoomRig r("back");
    Use(r, *r.valve);
    PointerEventData down;
    r.wheelUi->OnPointerDown(down);
    const Vector2 c = r.wheelUi->centerPoint;
    auto drag = [&](int deg, bool clockwise) {
        // Folds a running angle into 0 to 359, so 420 becomes 60. Adding 360 before the second
        // remainder does the same for negative angles: -10 becomes 350.
        const int d = ((deg % 360) + 360) % 360;
        // The top and the bottom count to the half the finger is leaving.
        float side = d < 180 ? 0.01f : -0.01f;
        // At the top the half depends on the direction: clockwise the finger arrives from the left
        // half, backwards from the right. The bottom is the mirror image.
        if (d == 0) side = clockwise ? -0.01f : 0.01f;
        if (d == 180) side = clockwise ? 0.01f : -0.01f;
        PointerEventData e;
        const float th = static_cast<float>(d) * Mathf::Deg2Rad;
        e.position = c + Vector2{std::sin(th) * 100.0f + side, std::cos(th) * 100.0f};
        r.wheelUi->OnDrag(e);
    };
    // Passing 360 and then 370 gives the two steps of speed. The rest of the way to 420 adds none,
    // as the next step is due at 720.
    for (int deg = 10; deg <= 420; deg += 10) drag(deg, true);
    EXPECT_FLOAT_EQ(r.valve->speedWater, 2.0f);
    // The finger crosses the top on its way back from 410 to 250, so it moves through both halves.
    // Speed is checked after each drag, because a rise in one half could be hidden by a later
    // drop.
    for (int deg = 410; deg >= 250; deg -= 10) {
        drag(deg, false);
        EXPECT_LE(r.valve->speedWater, 2.0f) << "a turn back never speeds it up (at " << deg << ")";
    }
    EXPECT_NEAR(r.wheelUi->wheelAngle, 250.0f, 1.0f);
    EXPECT_FLOAT_EQ(r.valve->speedWater, 0.0f);
    // Lets the valve's update act on the new speed before the level is taken as the reference.
    r.Frames(2);
    const float level = r.a.water->localScale().y;
    r.Seconds(1.0f);
    EXPECT_FLOAT_EQ(r.a.water->localScale().y, level) << "at a standstill nothing drains";
    EXPECT_FALSE(r.Heard("DischargeTestTube"));
    // The wheel goes on from 250, where it was left. Ending at 370 gives one step, where the first
    // pass, up to 420, gave two.
    for (int deg = 260; deg <= 370; deg += 10) drag(deg, true);
    EXPECT_FLOAT_EQ(r.valve->speedWater, 1.0f) << "past a full turn again it drains again";
    r.Frames(2);
    EXPECT_TRUE(r.Heard("DischargeTestTube"));
}

// The player left the wheel and took the drone (or any view of its own) while
// the water ran out: the wheel is done, the view stays where it is.
TEST(SteeringWheelMap4, WaterRunningOutAfterTheWheelWasLeftTakesTheViewFromNoOne) {
    PumpRoomRig r("elsewhere");
    // A level of 0.01 lasts one second at speed 1, so the 1.5 seconds below are enough to run dry
    // after the player has left.
    r.a.water->SetLocalScale({1, 0.01f, 1});
    r.b.water->SetLocalScale({1, 0.01f, 1});
    Use(r, *r.valve);
    r.valve->CheckSpeedWater(360, true);
    r.hud->ExitSteeringWheelUI();
    SetCamControl* look = r.gc->playerMovement->setCamControl.get();
    // Stands for another view taking over: the player's camera target is off when the water runs
    // out. Closing the wheel a second time at that point would switch it and the stick back on,
    // which the last two checks rule out.
    look->SetCamTargetFalse();
    r.Seconds(1.5f);
    EXPECT_FALSE(r.valve->canReduceWater);
    EXPECT_TRUE(r.pump->gameObject()->CompareTag("Items"));
    EXPECT_TRUE(r.valve->gameObject()->CompareTag("Untagged")) << "the valve is done";
    EXPECT_FALSE(look->camTarget->gameObject()->activeSelf());
    EXPECT_FALSE(r.stick->enabled());
}

// Here the player stays at the wheel until the water is gone, so the valve itself has to close the
// view and give control back.
TEST(SteeringWheelMap4, WhenTheWaterIsGoneTheValveSwitchGoesDarkAndThePumpButtonIsArmed) {
    PumpRoomRig r("empty");
    // The columns differ on purpose. At 0.01 a second the second empties after 5 seconds and must
    // hold at 0, while the first needs 10 and keeps the draining going.
    r.a.water->SetLocalScale({1, 0.1f, 1});
    r.b.water->SetLocalScale({1, 0.05f, 1});
    Use(r, *r.valve);
    r.valve->CheckSpeedWater(360, true);
    ASSERT_EQ(r.valve->speedWater, 1.0f);
    r.Seconds(9.5f);  // one step of speed drains 0.01 a second
    EXPECT_TRUE(r.valve->canReduceWater);
    EXPECT_NEAR(r.a.water->localScale().y, 0.005f, 0.002f);
    EXPECT_FLOAT_EQ(r.b.water->localScale().y, 0.0f) << "a shorter column stops at empty";
    EXPECT_TRUE(r.wheelUi->gameObject()->activeSelf());
    // Brings the total to 10.5 seconds, past the 10 the taller column needs.
    r.Seconds(1.0f);
    EXPECT_FALSE(r.valve->canReduceWater);
    EXPECT_FALSE(r.Heard("DischargeTestTube"));
    EXPECT_FALSE(r.valveSwitch->canPickUp);
    EXPECT_TRUE(r.valveSwitch->gameObject()->CompareTag("Untagged"));
    // Slot 1 is the indicator's material. Black marks a switch that is done with, red one that is
    // ready to use.
    EXPECT_EQ(Slot(r.valveSwitch->changeColorElevator.get(), 1), r.tex.black);
    EXPECT_TRUE(r.pump->gameObject()->CompareTag("Items"));
    EXPECT_EQ(Slot(r.pump->changeColorElevator.get(), 1), r.tex.red);
    EXPECT_FALSE(r.wheelUi->gameObject()->activeSelf()) << "the wheel view closes by itself";
    EXPECT_FALSE(r.valveCam->activeSelf());
    EXPECT_TRUE(r.valve->gameObject()->CompareTag("Untagged")) << "the valve is done";
    EXPECT_TRUE(r.stick->enabled());
}

TEST(LockCircle, ThreeRightChecksLightTheStepsAndOpenTheVault) {
    PumpRoomRig r("dial");
    // Tagged by hand because the lock panel that arms the dial in the room is not part of this
    // test.
    r.dial->gameObject()->SetTag("Items");
    ASSERT_GE(r.LitMark(), 0);
    for (int step = 0; step < 3; ++step) {
        // Silences the previous round, so that the sounds heard below belong to this step.
        r.am->StopAllSound();
        Use(r, *r.dial);
        EXPECT_TRUE(r.dialCam->activeSelf());
        EXPECT_TRUE(r.hud->controls.lookCircle->activeSelf());
        EXPECT_TRUE(r.dial->gameObject()->CompareTag("Untagged"));
        // Read again in each round, as the lit mark may change after a correct check.
        const int mark = r.LitMark();
        // Marks sit 45 degrees apart, so mark 2 is met at 90 and its opposite is 270. Starting
        // from the far side shows that canUnlock comes from the turn and was not left over from
        // the last round.
        r.TurnDialTo(static_cast<float>(mark) * 45.0f + 180.0f);  // the pointer opposite the lit mark
        EXPECT_FALSE(r.dial->canUnlock);
        r.TurnDialTo(static_cast<float>(mark) * 45.0f);
        EXPECT_TRUE(r.dial->canUnlock) << "step " << step;
        EXPECT_TRUE(r.Heard("UnlockableLockCircle"));
        r.dial->CheckUnlockLockCirlce();
        EXPECT_TRUE(r.Heard("CkeckUnlockLockCircle"));
        EXPECT_EQ(r.dial->countCorrect, step + 1);
        EXPECT_TRUE(r.lit[static_cast<size_t>(step)]->activeSelf());
        EXPECT_FALSE(r.unlit[static_cast<size_t>(step)]->activeSelf());
        // Marks carry their tag only while the close-up is open, so turning the dial outside it
        // cannot count as a match.
        EXPECT_TRUE(r.marks[0]->CompareTag("Untagged"));
        EXPECT_NEAR(r.dial->boxCollider->size.x, 0.09f, 1e-6f) << "the whole dial answers the selection again";
        // After the first two checks the dial must be selectable again for the next round. After
        // the third it stays untagged, which is checked below the loop.
        if (step < 2) {
            EXPECT_TRUE(r.dial->gameObject()->CompareTag("Items"));
            EXPECT_FALSE(r.dial->canUnlock);
        }
    }
    EXPECT_TRUE(r.Heard("OpenDoor"));
    EXPECT_TRUE(r.dial->gameObject()->CompareTag("Untagged")) << "a solved dial cannot be reopened";
    EXPECT_TRUE(r.pump->gameObject()->CompareTag("Untagged"));
    EXPECT_EQ(Slot(r.pump->changeColorElevator.get(), 1), r.tex.black);
    // The hinge has to be still shut at 0.9 seconds and fully turned to 100 degrees by 2.9.
    r.Seconds(0.9f);
    EXPECT_NEAR(r.hinge->localEulerAngles().y, 0.0f, 0.1f);
    r.Seconds(2.0f);  // after delayOpenDoor and the turn
    EXPECT_NEAR(r.hinge->localEulerAngles().y, 100.0f, 0.5f);
}

TEST(LockCircle, AWrongCheckCostsOnlyASoundAndLeavingTheMarkSpoilsTheCheck) {
    PumpRoomRig r("wrong");
    r.dial->gameObject()->SetTag("Items");
    Use(r, *r.dial);
    const int mark = r.LitMark();
    // Half of the 45-degree spacing, so the pointer is as far from the lit mark as from its
    // neighbour.
    r.TurnDialTo(static_cast<float>(mark) * 45.0f + 22.5f);  // between two marks
    EXPECT_FALSE(r.dial->canUnlock);
    r.dial->CheckUnlockLockCirlce();
    EXPECT_TRUE(r.Heard("NotOpenDoorKey"));
    EXPECT_FALSE(r.Heard("CkeckUnlockLockCircle"));
    EXPECT_EQ(r.dial->countCorrect, 0);
    EXPECT_EQ(r.LitMark(), mark) << "the lit mark stays";
    // A wrong check closes the view but leaves the dial selectable, and the Use below relies on
    // that.
    EXPECT_TRUE(r.dial->gameObject()->CompareTag("Items"));
    EXPECT_TRUE(r.unlit[0]->activeSelf());

    // Touch the mark, then turn off it before checking.
    Use(r, *r.dial);
    r.TurnDialTo(static_cast<float>(mark) * 45.0f);
    ASSERT_TRUE(r.dial->canUnlock);
    // 20 degrees is enough to leave the mark, so canUnlock has to follow the pointer and not stay
    // set from the first touch.
    r.TurnDialTo(static_cast<float>(mark) * 45.0f + 20.0f);
    EXPECT_FALSE(r.dial->canUnlock);
    // The first refusal played the same sound, so it is cleared before the second one is listened
    // for.
    r.am->StopAllSound();
    r.dial->CheckUnlockLockCirlce();
    EXPECT_TRUE(r.Heard("NotOpenDoorKey"));
    EXPECT_EQ(r.dial->countCorrect, 0);
}

// The reward comes while the close-up is open. It has to finish all three steps without a check
// and also do the clean-up that a check would do: close the camera and the overlay and free the
// stick.
TEST(LockCircle, TheRewardSolvesTheDialAtOnceAndClosesItsView) {
    PumpRoomRig r("reward");
    r.dial->gameObject()->SetTag("Items");
    Use(r, *r.dial);
    // Confirms that the view really holds the controls, as otherwise the later check on the stick
    // would prove nothing.
    ASSERT_FALSE(r.stick->enabled());
    r.map->lockCircle = r.dial;
    r.dial->RewardsXNItems();
    EXPECT_TRUE(r.Heard("OpenDoor"));
    EXPECT_FALSE(r.dialCam->activeSelf());
    EXPECT_FALSE(r.hud->controls.lookCircle->activeSelf());
    EXPECT_TRUE(r.stick->enabled()) << "the view is the player's again";
    EXPECT_TRUE(r.dial->gameObject()->CompareTag("Untagged"));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(r.lit[i]->activeSelf());
        EXPECT_FALSE(r.unlit[i]->activeSelf());
    }
    r.Seconds(3.0f);
    EXPECT_NEAR(r.hinge->localEulerAngles().y, 100.0f, 0.5f);
}

TEST(LockCircle, AMarkAlreadyUnderThePointerCountsWhenTheViewOpens) {
    PumpRoomRig r("under");
    r.dial->gameObject()->SetTag("Items");
    const int mark = r.LitMark();
    // The dial is not turned again after the view opens, so the match must come from a contact
    // that already existed when the mark became a target.
    r.TurnDialTo(static_cast<float>(mark) * 45.0f);  // left there before the close-up
    EXPECT_FALSE(r.dial->canUnlock) << "an untagged mark is no target";
    Use(r, *r.dial);
    r.Frames(2);
    EXPECT_TRUE(r.dial->canUnlock);
    EXPECT_TRUE(r.Heard("UnlockableLockCircle"));
}

namespace {

// Loads a template from the game's content folder and places it unrotated. The result is null when
// the template does not load, so callers assert on it before use.
GameObject* Place(const char* name, Vector3 at) {
    AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
    auto t = AssetDatabase::Get().Load<Template>(name);
    return t ? Instantiate(t, at, Quaternion::identity()) : nullptr;
}

// Finds a component by the child's path below root. It gives null both for a missing child and for
// a child without that component, while root itself must not be null.
template <class T>
T* Under(GameObject* root, const char* path) {
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// The pump room's templates as placed: the valve drains a tube, the tube
// shatters, the dial's marks meet its pointer at the real scale.
TEST(PumpRoomTemplates, ValveTubeAndDialWorkAsPlaced) {
    ItemRig r("pump-templates");
    GameObject* tubeRoot = Place("TestTube", {0, 0, 2});
    GameObject* valveRoot = Place("Valve", {-10, 1, -8});
    GameObject* dialRoot = Place("LockDial", {8, 1.5f, 0});
    ASSERT_TRUE(tubeRoot && valveRoot && dialRoot);
    auto* tube = Under<TestTube>(tubeRoot, "Tube");
    auto* valve = Under<SteeringWheelMap4>(valveRoot, "Wheel");
    auto* dial = Under<LockCircle>(dialRoot, "Dial");
    ASSERT_TRUE(tube && valve && dial);
    ASSERT_TRUE(tube->m_waterLevel && tube->m_cam && tube->m_glassBreak && tube->m_vfxWater);
    EXPECT_EQ(tube->m_lstRbBrokenGlassLeft.size(), 3u);
    EXPECT_TRUE(tube->m_cam->GetComponent<CameraShake>()->shake);
    // Passing true counts inactive children as well, since the spray may be switched off until a
    // strike.
    EXPECT_EQ(tube->m_vfxWater->GetComponentsInChildren<ParticleEmitter>(true).size(), 2u);
    EXPECT_TRUE(valve->gameObject()->CompareTag("Untagged"));
    ASSERT_TRUE(valve->cam);
    ASSERT_EQ(dial->lstCheckUnlockable.size(), 8u);
    ASSERT_EQ(dial->m_lstUnlock.size(), 3u);
    ASSERT_EQ(dial->m_lstLock.size(), 3u);
    r.Frames(2);

    // The valve and the tube are separate templates, so their link is made here, as the stage
    // would make it. The level of 0.02 then drains in two of the 2.5 seconds.
    valve->m_arrWaterLevel = {tube->m_waterLevel};
    valve->m_waterLevel = tube->m_waterLevel;
    tube->m_waterLevel->SetLocalScale({1, 0.02f, 1});
    valve->CheckSpeedWater(360, true);
    r.Seconds(2.5f);
    EXPECT_FALSE(valve->canReduceWater) << "drained";
    // Without a hammer the strike would be refused, so one is put straight into the counter.
    r.gc->theNumberOfItems[kHammerCounter].number = 1;
    Transform* shard = tube->m_lstRbBrokenGlassRigt[0]->transform();
    const float shardZ = shard->position().z;
    tube->ReleaseItems();
    EXPECT_FALSE(tube->gameObject()->activeSelf());
    r.Frames(10);
    EXPECT_GT(shard->position().z, shardZ + 0.3f);

    dial->gameObject()->SetTag("Items");
    for (int step = 0; step < 3; ++step) {
        dial->ReleaseItems();
        // Starts at -1 so that a dial with no active mark fails the assertion below and is not
        // taken for mark 0.
        int lit = -1;
        for (size_t i = 0; i < 8; ++i)
            if (dial->lstCheckUnlockable[i]->activeSelf()) lit = static_cast<int>(i);
        ASSERT_GE(lit, 0);
        // Only z turns the pointer, while y stays at 90. The dial first goes to the far side, with
        // frames in between, so that the second turn makes a new contact.
        dial->transform()->SetEulerAngles({0, 90, lit * 45.0f + 180.0f});
        r.Frames(2);
        dial->transform()->SetEulerAngles({0, 90, lit * 45.0f + 6.0f});
        r.Frames(2);
        EXPECT_TRUE(dial->canUnlock) << "the pointer is wide enough to catch a mark 6 degrees off";
        dial->CheckUnlockLockCirlce();
    }
    EXPECT_EQ(dial->countCorrect, 3);
    EXPECT_TRUE(dial->m_lstUnlock[2]->activeSelf());
}

TEST(PumpRoomTemplates, ChestSwitchesAndPanelComeWired) {
    ItemRig r("pump-chest");
    GameObject* chest = Place("DrawerChest", {11, 0, -4});
    ASSERT_TRUE(chest);
    auto* parent = Under<Drawer>(chest, "Drawer0");
    ASSERT_TRUE(parent);
    ASSERT_EQ(parent->m_lstDrawer.size(), 11u);
    // The link must run both ways: the parent lists its drawers, and each drawer has to point back
    // to that same parent.
    for (const auto& d : parent->m_lstDrawer) {
        ASSERT_TRUE(d);
        EXPECT_EQ(d->m_drawerParent.get(), parent);
        EXPECT_EQ(d->nameReward, "Drawers");
    }
    for (const char* name : {"WiperSwitch", "LockPanel"}) {
        GameObject* go = Place(name, {0, 1.2f, 0});
        ASSERT_TRUE(go) << name;
        auto* b = go->GetComponent<ButtonDoor>();
        ASSERT_TRUE(b && b->changeColorElevator && b->textureRed) << name;
        EXPECT_TRUE(b->changeColorElevator->material(1)) << name << ": its indicator is the second material";
        EXPECT_EQ(b->statusItem, StatusItem::SETACTIVE);
    }
    GameObject* hammer = Place("Hammer", {0, 1, 0});
    ASSERT_TRUE(hammer && hammer->GetComponent<Hammer>());
    r.Frames(1);
    hammer->GetComponent<Hammer>()->PickItems();
    EXPECT_EQ(r.gc->theNumberOfItems[kHammerCounter].number, 1);
}

// The room's critical path through the selection, on the templates as the
// stage wires them: the master arms the valve switch, the valve drains the
// tubes and arms the pump button, the pump button arms the lock panel, the
// key opens the dial, the dial opens the vault, the hammer breaks the tubes.
TEST(PumpRoomTemplates, TheRoomPlaysThroughInOrder) {
    // Unlike the tests above, this one lets each step arm the next. A broken link therefore shows
    // up as an item that is not tagged Items when its turn comes.
    ItemRig r("pump-chain");
    r.OffersDue(false);  // an offer would freeze the levers' throws
    auto place = [](const char* name) { return Place(name, {}); };
    auto* master = place("WiperSwitch")->GetComponent<ButtonDoor>();
    auto* valveSwitch = place("WiperSwitch")->GetComponent<ButtonDoor>();
    auto* pump = place("WiperSwitch")->GetComponent<ButtonDoor>();
    auto* panel = place("LockPanel")->GetComponent<ButtonDoor>();
    GameObject* valveRoot = place("Valve");
    GameObject* dialRoot = place("LockDial");
    GameObject* tubeA = place("TestTube");
    GameObject* tubeB = place("TestTube");
    auto* hammer = place("Hammer")->GetComponent<Hammer>();
    auto* valve = Under<SteeringWheelMap4>(valveRoot, "Wheel");
    auto* dial = Under<LockCircle>(dialRoot, "Dial");
    auto* a = Under<TestTube>(tubeA, "Tube");
    auto* b = Under<TestTube>(tubeB, "Tube");
    ASSERT_TRUE(master && valveSwitch && pump && panel && valve && dial && a && b && hammer);
    Transform* hinge = r.Leaf("VaultHinge", {});

    master->wipersMap4 = WipersMap4::MASTERWIPERS;
    master->m_steeringWheelWipers = valveSwitch;
    master->m_btnWipers = pump;
    valveSwitch->wipersMap4 = WipersMap4::STEERINGWHEELWIPERS;
    valveSwitch->m_masterWipers = master;
    valveSwitch->setAciveObj = valve->gameObject();
    pump->wipersMap4 = WipersMap4::BUTTONWIPERS;
    pump->m_masterWipers = master;
    pump->setAciveObj = panel->gameObject();
    // Both start out unusable, so the tag check in the lambda below proves that the master and
    // then the drained valve armed them.
    for (ButtonDoor* armedLater : {valveSwitch, pump}) armedLater->gameObject()->SetTag("Untagged");
    valve->m_arrWaterLevel = {a->m_waterLevel, b->m_waterLevel};
    valve->m_waterLevel = a->m_waterLevel;
    valve->m_steeringWheelWipers = valveSwitch;
    valve->m_btnWipers = pump;
    // The key count sits at index 3, the same number as the panel's id, and is raised only after
    // the pump step.
    panel->id = 3;
    panel->setAciveObj = dial->gameObject();
    dial->animMove = {hinge};
    dial->m_btnWipers = pump;
    r.gc->numberKeys.push_back({"key3", 0});
    for (TestTube* t : {a, b}) t->m_waterLevel->SetLocalScale({1, 0.03f, 1});
    r.Frames(2);

    GameObject* selObj = r.Obj("Selection");
    auto* sel = selObj->AddComponent<SelectionManager>();
    r.w().FinishConstruction(selObj);
    // The assertion leaves this lambda and not the test, so later steps still run and report their
    // own failures. One selection serves the whole chain, which is why canDrop is cleared before
    // each shot.
    auto use = [&](Items& item) {
        ASSERT_TRUE(item.gameObject()->CompareTag("Items")) << item.gameObject()->name << " is not usable yet";
        sel->_selection = item.transform();
        sel->canDrop = false;
        sel->Shoot();
        r.Seconds(0.5f);  // a wiper lever's throw
    };

    use(*master);
    use(*valveSwitch);
    use(*valve);
    // Two forward steps give speed 2, so a level of 0.03 is gone after 1.5 of the 2 seconds waited
    // below.
    valve->CheckSpeedWater(360, true);
    valve->CheckSpeedWater(370, true);
    r.hud->ExitSteeringWheelUI();
    r.Seconds(2.0f);  // 0.03 of a column at two steps of speed
    EXPECT_FALSE(valve->canReduceWater);
    use(*pump);
    EXPECT_TRUE(panel->gameObject()->CompareTag("Items"));
    r.gc->numberKeys[3].number = 1;  // from the drawer
    use(*panel);
    // Selecting the dial again in each round also checks that a correct check made it usable
    // again.
    for (int step = 0; step < 3; ++step) {
        use(*dial);
        int lit = -1;
        for (size_t i = 0; i < dial->lstCheckUnlockable.size(); ++i)
            if (dial->lstCheckUnlockable[i]->activeSelf()) lit = static_cast<int>(i);
        dial->transform()->SetEulerAngles({0, 90, lit * 45.0f});
        r.Frames(2);
        dial->CheckUnlockLockCirlce();
    }
    r.Seconds(3.0f);
    EXPECT_NEAR(hinge->localEulerAngles().y, 100.0f, 0.5f) << "the vault is open";
    EXPECT_TRUE(pump->gameObject()->CompareTag("Untagged"));
    // The hammer is left until now, so nothing earlier in the chain may depend on having it.
    use(*hammer);
    use(*a);
    use(*b);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // Longer than the three-second flood delay, so a tube wrongly taken for full would have lost
    // the run by now.
    r.Seconds(3.5f);
    EXPECT_FALSE(r.ui->loseUI->gameObject()->activeSelf()) << "drained tubes flood nothing";
}
