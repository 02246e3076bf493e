/*
 * Plays steering wheel items on the shared item rig and checks what they do over time. The
 * buttonCircle flag splits them into two kinds: one shows a reveal cut through a second camera and
 * then arms the next wheel, the other turns glass panels or, without panels, arms a button. Each
 * test wires the wheels, triggers SteeringWheelMap1 or switches them off, then steps the clock to
 * just before and just after an expected change. Tags tell whether a wheel is usable, and the
 * lamp's texture shows its state.
 */
#include <gtest/gtest.h>

#include "ItemRig.h"
#include "engine/camera/CameraBrain.h"
#include "game/items/SteeringWheel.h"

using namespace playtest;

namespace {

struct WheelRig : ItemRig {
    using ItemRig::ItemRig;
    IndicatorTextures tex;
    CameraBrain* brain = nullptr;
    SetCamControl* look = nullptr;

    // Needed before the reveal cut, whose camera blend time is read from this brain.
    void Setup() {
        look = Pawn()->setCamControl.get();
        GameObject* go = Obj("Brain");
        brain = go->AddComponent<CameraBrain>();
        world->FinishConstruction(go);
        gc->cameraBrain = brain;
    }
    SteeringWheel* Wheel(const std::string& name, bool glassesWheel) {
        auto* w = Item<SteeringWheel>(name);
        w->buttonCircle = glassesWheel;
        w->steeringWheel = Leaf(name + "Model", {});
        Wire(*w, Indicator(name + "Lamp"), tex);
        return w;
    }
};

}  // namespace

TEST(SteeringWheel, RevealCutShowsWhatItSwitchedOnAndArmsTheFirst) {
    WheelRig r("reveal");
    r.Setup();
    r.OffersDue(false);
    SteeringWheel* wheel = r.Wheel("Reveal", false);
    GameObject* cam = r.Flag("RevealCam", false);
    GameObject* lights = r.Flag("Lights", false);
    SteeringWheel* next = r.Wheel("Glasses", true);
    // The next wheel starts hidden and untagged, so both its appearance and its arming must come
    // from the cut.
    next->gameObject()->SetActive(false);
    next->gameObject()->SetTag("Untagged");
    wheel->cam = cam;
    wheel->setAciveObj = lights;
    wheel->setActiveConditionTrue = {next->gameObject()};
    // This preference is static and outlives a test, so it is cleared to let the count of 1 below
    // mean one press.
    Prefs::FB_CLICK_STEERING_WHEEL = 0;

    wheel->SteeringWheelMap1();
    EXPECT_TRUE(r.Heard("ClickButton3D"));
    EXPECT_EQ(wheel->gameObject()->tag(), "Untagged");
    EXPECT_EQ(Prefs::FB_CLICK_STEERING_WHEEL, 1);
    EXPECT_TRUE(lights->activeSelf());
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_FLOAT_EQ(r.brain->defaultBlendTime, 0.5f);
    EXPECT_FALSE(next->gameObject()->activeSelf());
    // The next wheel appears only after the 0.5-second blend, once the camera has arrived.
    r.Seconds(0.55f);
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_EQ(next->gameObject()->tag(), "Items");
    EXPECT_EQ(Slot(next->changeColorElevator.get(), 0), r.tex.red);
    // Running total 3.95 seconds with the cut still on. It ends by 4.05, and by 4.55 the blend
    // time is back at 0.
    r.Seconds(3.4f);
    EXPECT_TRUE(cam->activeSelf());
    r.Seconds(0.1f);
    EXPECT_FALSE(cam->activeSelf());
    r.Seconds(0.5f);
    EXPECT_FLOAT_EQ(r.brain->defaultBlendTime, 0.0f);
    EXPECT_FALSE(r.Heard("StreeringWheel"));  // the glasses sequence did not act
}

TEST(SteeringWheel, GlassesWheelTurnsThePanelsOrArmsItsButton) {
    WheelRig r("glasses");
    SteeringWheel* wheel = r.Wheel("Wheel", true);
    Transform* panels = r.Leaf("Panels", {});
    wheel->glasses = panels;
    wheel->SteeringWheelMap1();
    EXPECT_TRUE(r.Heard("StreeringWheel"));
    EXPECT_EQ(Slot(wheel->changeColorElevator.get(), 0), r.tex.green);
    r.Seconds(1.5f);
    // Halfway round: the wheel is making a whole turn about its axis.
    EXPECT_NEAR(wheel->steeringWheel->localEulerAngles().y, 45.0f, 1.0f);
    // At 3.1 seconds the three-second turn is over and its looping sound must have stopped.
    r.Seconds(1.6f);
    EXPECT_NEAR(panels->localEulerAngles().y, 100.0f, 0.1f);
    EXPECT_TRUE(r.Heard("CorrectCheckLamp"));
    EXPECT_FALSE(r.Heard("StreeringWheel"));

    // With no glasses assigned, the same wheel arms buttonsCircle, again at three seconds: not yet
    // at 2.9, done at 3.1.
    SteeringWheel* bare = r.Wheel("Bare", true);
    SteeringWheel* button = r.Wheel("Button", false);
    button->gameObject()->SetTag("Untagged");
    bare->buttonsCircle = button->gameObject();
    bare->SteeringWheelMap1();
    r.Seconds(2.9f);
    EXPECT_EQ(button->gameObject()->tag(), "Untagged");
    r.Seconds(0.2f);
    EXPECT_EQ(button->gameObject()->tag(), "Items");
    EXPECT_EQ(Slot(button->changeColorElevator.get(), 0), r.tex.red);
}

TEST(SteeringWheel, SwitchedOffWhileTheStickIsInPlaceTheyWaitAsAtTheStart) {
    WheelRig r("wheel-reset");
    GameObject* stick = r.Obj("Stick");
    auto* stickModel = stick->AddComponent<MeshRenderer>();
    r.w().FinishConstruction(stick);
    SteeringWheel* reveal = r.Wheel("Reveal", false);
    SteeringWheel* glasses = r.Wheel("Glasses", true);
    for (SteeringWheel* w : {reveal, glasses}) {
        w->stickKangaroo = stick;
        // Each wheel gets the opposite of its starting tag, so switching it off has to change
        // both.
        w->gameObject()->SetTag(w == reveal ? "Untagged" : "Items");
        w->gameObject()->SetActive(false);
    }
    EXPECT_EQ(reveal->gameObject()->tag(), "Items");
    EXPECT_EQ(glasses->gameObject()->tag(), "Untagged");
    EXPECT_EQ(Slot(glasses->changeColorElevator.get(), 0), r.tex.black);

    // Once the stick is gone they stay as they were left.
    stickModel->SetEnabled(false);
    // With the stick's renderer disabled, the reveal wheel must keep Untagged, where the reset
    // above turned it back to Items.
    for (SteeringWheel* w : {reveal, glasses}) {
        w->gameObject()->SetActive(true);
        w->gameObject()->SetTag("Untagged");
        w->gameObject()->SetActive(false);
        EXPECT_EQ(w->gameObject()->tag(), "Untagged");
    }
}
