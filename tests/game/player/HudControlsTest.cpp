/*
 * Drives the steering wheel overlay and the lock overlay through the game's free functions, then
 * feeds pointer events straight to their handlers, with no real touch input. WheelRig adds to the
 * shared play world the overlay wheel, its 3D counterpart and a puzzle camera. A test opens an
 * overlay, presses, drags or holds, and then reads back angles, active flags and tags. Closing is
 * checked for handing the view and the stick back to the player.
 */
#include <gtest/gtest.h>

#include "PlayRig.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/items/LockCircle.h"
#include "game/items/SteeringWheelMap4.h"
#include "game/ui/MoveRightLeftHandler.h"
#include "game/ui/SteeringWheelUI.h"

using namespace playtest;

namespace {

// The base constructor has already built the HUD, so this one can hang the wheel on its controls.
// All pointers are owned by the world.
struct WheelRig : PlayRig {
    SteeringWheelUI* wheelUi = nullptr;
    SteeringWheelMap4* wheel3d = nullptr;
    GameObject* puzzleCam = nullptr;
    GameObject* hint = nullptr;

    WheelRig() : PlayRig("wheel") {
        GameObject* overlay = Obj("SteeringOverlay");
        // Created inactive, so that the wheel being active later proves the open call switched it
        // on.
        GameObject* img = Obj("Wheel", overlay, false);
        img->AddComponent<RectTransform>();
        img->AddComponent<Image>();
        wheelUi = img->AddComponent<SteeringWheelUI>();
        wheelUi->m_speedWheel = 60.0f;
        hint = Obj("Hint", img);
        wheelUi->m_Tutorials = hint;
        hud->controls.steeringWheelUI = wheelUi;
        GameObject* w3 = Obj("Wheel3D");
        // A known starting tag: when "Items" is read after an exit, the exit must have set it.
        w3->SetTag("Untagged");
        wheel3d = w3->AddComponent<SteeringWheelMap4>();
        puzzleCam = Obj("PuzzleCam");
        // Components and fields are set first; passing the root finishes the wheel image and the
        // hint below it too.
        world->FinishConstruction(overlay);
        world->FinishConstruction(w3);
        world->FinishConstruction(puzzleCam);
        // Registers the player with the game controller, which the close test goes through to
        // reach the camera control.
        Pawn();
    }
    PointerEventData At(Vector2 p) {
        PointerEventData e;
        e.position = p;
        return e;
    }
    // The wheel's centre sits at the screen origin of its canvas-less rect.
    Vector2 centre() { return wheelUi->centerPoint; }
    // Offsets are relative to the wheel's centre with y pointing up, so {0, 10} is straight above
    // it and {50, 0} is to its right.
    void Drag(Vector2 offset) {
        PointerEventData e = At(centre() + offset);
        wheelUi->OnDrag(e);
    }
};

}  // namespace

TEST(HudControls, WheelTurnsByTheAngleFromTheTopOnEitherHalf) {
    WheelRig r;
    ActiveSteeringWheelUI(r.hud->controls, r.wheel3d, r.puzzleCam, true);
    ASSERT_TRUE(r.wheelUi->gameObject()->activeSelf());
    EXPECT_TRUE(r.hud->controls.exitBtnExitSteering->activeSelf());
    PointerEventData down = r.At({0, 0});
    r.wheelUi->OnPointerDown(down);
    EXPECT_FALSE(r.hint->activeSelf());

    r.Drag({0, 10});  // too close to the centre: no turn, but the angle is remembered
    EXPECT_FLOAT_EQ(r.wheelUi->wheelAngle, 0.0f);
    // The remembered angle is 0, straight up, so moving to 45 adds 45 - 0 = 45.
    r.Drag({50, 50});  // right half, 45 degrees from the top
    EXPECT_NEAR(r.wheelUi->wheelAngle, 45.0f, 1e-3f);
    EXPECT_TRUE(r.wheelUi->m_checkRot);
    // This point is 90 degrees from the top: 90 - 45 = 45 more, which brings the total to 90.
    r.Drag({50, 0});  // further clockwise
    EXPECT_NEAR(r.wheelUi->wheelAngle, 90.0f, 1e-3f);
    // Positive z turns counterclockwise, so 90 degrees clockwise is -90, which reads back as 270.
    EXPECT_NEAR(r.wheelUi->wheelTR->transform()->localEulerAngles().z, 270.0f, 1e-2f);

    // Left half: clockwise means the angle from the top shrinks, and the wheel still turns on.
    PointerEventData again = r.At({0, 0});
    // A new press keeps a total that is not negative: the 90 from the right half is still there
    // for the next drag.
    r.wheelUi->OnPointerDown(again);
    r.Drag({-50, -50});  // 135 from the top: the first event takes the whole angle off
    EXPECT_NEAR(r.wheelUi->wheelAngle, 90.0f - 135.0f, 1e-3f);
    // The angle from the top falls from 135 to 45, and on this half a fall of 90 counts as 90
    // forward: -45 + 90 = 45.
    r.Drag({-50, 50});  // to 45 from the top: clockwise
    EXPECT_NEAR(r.wheelUi->wheelAngle, -45.0f + 90.0f, 1e-3f);
    EXPECT_TRUE(r.wheelUi->m_checkRot);

    // A new touch after the wheel went below 0 starts from 0.
    r.wheelUi->wheelAngle = -20.0f;
    PointerEventData third = r.At({0, 0});
    r.wheelUi->OnPointerDown(third);
    EXPECT_FLOAT_EQ(r.wheelUi->wheelAngle, 0.0f);
}

TEST(HudControls, WheelOverlayCloseAndExitTagTheWheelAndGiveTheViewBack) {
    // Both ways of closing run in a new rig, so nothing carries over from one to the other.
    for (bool exitButton : {false, true}) {
        WheelRig r;
        SetCamControl* look = r.gc->playerMovement->setCamControl.get();
        // Takes the view away from the player first, which also disables the stick. Without this
        // the later checks for both would hold even if closing did nothing.
        look->SetCamTargetFalse();
        r.puzzleCam->SetActive(true);
        ActiveSteeringWheelUI(r.hud->controls, r.wheel3d, r.puzzleCam, true);
        // A tilt left over from play, so that the check for 0 at the end means something.
        r.wheelUi->transform()->SetLocalEulerAngles({0, 0, 40});
        // Neither way of closing is given the 3D wheel or the camera, so both have to be
        // remembered from the opening call.
        if (exitButton) ExitSteeringWheelUI(r.hud->controls);
        else ActiveSteeringWheelUI(r.hud->controls, nullptr, nullptr, false);
        EXPECT_FALSE(r.wheelUi->gameObject()->activeSelf());
        EXPECT_FALSE(r.hud->controls.exitBtnExitSteering->activeSelf());
        EXPECT_EQ(r.wheel3d->gameObject()->tag(), exitButton ? "Items" : "Untagged");
        EXPECT_FALSE(r.puzzleCam->activeSelf());
        EXPECT_TRUE(look->camTarget->gameObject()->activeSelf());
        EXPECT_TRUE(r.stick->enabled());
        EXPECT_NEAR(r.wheelUi->transform()->localEulerAngles().z, 0.0f, 1e-3f);  // straightened
    }
}

TEST(HudControls, LockButtonsTurnTheLockAndLeaveTheOverlay) {
    PlayRig r("lock");
    PlayerMovement* pm = r.Pawn();
    GameObject* lockObj = r.Obj("Lock");
    auto* lock = lockObj->AddComponent<LockCircle>();
    GameObject* cam = r.Obj("LockCam");
    GameObject* buttons = r.Obj("LockButtons");
    auto* right = r.Obj("Right", buttons)->AddComponent<MoveRightLeftHandler>();
    right->inputLockCircle = InputLockCircle::ROTRIGHT;
    // Degrees per second: one frame of 1/60 s turns the lock by 1.5 degrees.
    right->m_speedRot = 90.0f;
    auto* out = r.Obj("Out", buttons)->AddComponent<MoveRightLeftHandler>();
    out->inputLockCircle = InputLockCircle::OUT;
    // Opening the lock overlay hands the lock and its camera to the handlers in this list; a
    // button left out of it would not get them.
    r.hud->controls.moveRightLeftHandlers = {right, out};
    r.w().FinishConstruction(lockObj);
    r.w().FinishConstruction(cam);
    r.w().FinishConstruction(buttons);

    ActiveLockCircle(r.hud->controls, lock, cam, true);
    EXPECT_TRUE(r.hud->controls.lookCircle->activeSelf());
    EXPECT_EQ(right->m_lockCircle.get(), lock);
    EXPECT_EQ(out->cam.get(), cam);

    PointerEventData e;
    right->OnPointerDown(e);
    EXPECT_TRUE(r.Playing("RotLockCircle"));
    BaseEventData sel;
    r.Frames(1);
    // The press itself does not turn the lock; the turn comes from this update, which stands for
    // the button being held.
    right->OnUpdateSelected(sel);
    EXPECT_NEAR(lockObj->transform()->eulerAngles().z, 90.0f * kFrame, 1e-3f);
    // The test gives the lock no rotation of its own, so the 90 on y comes from the game code.
    EXPECT_NEAR(lockObj->transform()->eulerAngles().y, 90.0f, 1e-3f);
    right->OnPointerUp(e);
    EXPECT_FALSE(r.Playing("RotLockCircle"));
    right->OnUpdateSelected(sel);  // released: no more turning
    EXPECT_NEAR(lockObj->transform()->eulerAngles().z, 90.0f * kFrame, 1e-3f);

    // Hands the view away so that the leave button has something to give back.
    pm->setCamControl->SetCamTargetFalse();
    out->OnPointerDown(e);
    EXPECT_TRUE(r.hud->controls.lookCircle->activeSelf());  // the press only checks
    out->OnUpdateSelected(sel);                             // held on a later frame: leave
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_FALSE(r.hud->controls.lookCircle->activeSelf());
    EXPECT_TRUE(pm->setCamControl->camTarget->gameObject()->activeSelf());
    EXPECT_TRUE(r.stick->enabled());
}
