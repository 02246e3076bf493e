/*
 * Drives buttons, levers and key doors by calling their use methods directly, then checks what
 * each use changes: the lamp texture in material slot 1, the object's tag, the things it moves or
 * switches on, and the reward popup. Across the tests a red lamp means ready to use, green means
 * used or switched on, and black means without power. The tag decides whether an item can be used,
 * so most uses end by taking it away. The later tests arm a button through a trigger zone, first
 * built by hand and then from the content templates.
 */
#include <gtest/gtest.h>

#include "../items/ItemRig.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Content.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenVisualManager.h"
#include "game/mechanisms/BoxActiveButton.h"
#include "game/mechanisms/ButtonDoor.h"
#include "game/mechanisms/SetRotation.h"

using namespace playtest;

namespace {

// Item rig with one set of indicator textures shared by its buttons, so a lamp's state can be
// checked by comparing its texture with tex.
struct DoorRig : ItemRig {
    using ItemRig::ItemRig;
    IndicatorTextures tex;

    ButtonDoor* Button(const std::string& name) {
        auto* b = Item<ButtonDoor>(name);
        Wire(*b, Indicator(name + "Lamp"), tex);
        return b;
    }
    // An object the tween components are configured on, both disabled as content leaves them.
    GameObject* Animated(const std::string& name) {
        GameObject* go = Obj(name);
        go->AddComponent<TweenVisualManager>()->SetEnabled(false);
        auto* t = go->AddComponent<TweenAnimation>();
        t->animationType = TweenAnimationType::LocalMove;
        t->isRelative = true;
        t->endValueV3 = {0, 1.5f, 0};
        t->SetEnabled(false);
        world->FinishConstruction(go);
        return go;
    }
    // The tag is the part of the collider that matters here: it is what tells the player from an
    // enemy in a trigger handler.
    Collider* Toucher(const char* tag) {
        GameObject* go = Obj(std::string("Toucher") + tag);
        go->SetTag(tag);
        auto* c = go->AddComponent<BoxCollider>();
        world->FinishConstruction(go);
        return c;
    }
};

}  // namespace

TEST(ButtonDoor, KeyDoorIsTintedAndItsOpeningSetsTheRetryPoint) {
    DoorRig r("key-door");
    r.OffersDue(false);
    GameObject* go = r.Obj("Door");
    go->SetTag("Items");
    auto* body = go->AddComponent<MeshRenderer>();
    body->SetSharedMaterial(std::make_shared<Material>());
    auto* door = go->AddComponent<ButtonDoor>();
    door->doorKey = true;
    door->id = 1;
    // The door's id picks its tint: id 1 takes the second colour, green. The first is white, so a
    // wrong index would show.
    door->colorButtonDoorKey = {Color{1, 1, 1, 1}, Color{0, 1, 0, 1}};
    door->checkRevive = true;
    door->idRevive = 2;
    door->nameReward = "Door";
    door->tutorialsIcon = r.Flag("Hint", true);
    door->animMove = {r.Leaf("L", {}), r.Leaf("R", {})};
    door->movePosition = MovePosition::MOVEX;
    r.w().FinishConstruction(go);
    // The tint is applied by the time one frame has run, so the material can be read only after
    // this.
    r.Frames(1);
    ASSERT_TRUE(door->materialButtonDoorKey);
    EXPECT_EQ(door->materialButtonDoorKey->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(door->materialButtonDoorKey->emissionColor(), (Color{0, 1, 0, 1}));

    door->MoveDoor();
    EXPECT_TRUE(door->canPickUp);  // the selection ignores it from now on
    EXPECT_EQ(r.gc->vtSpawnAgain, 2);
    EXPECT_FALSE(door->tutorialsIcon->activeSelf());
    EXPECT_FALSE(r.RewardsShown());
    r.Seconds(3.1f);
    // No distance is set in this test, so 3.284 is the item's own value. The first leaf goes
    // towards negative x.
    ExpectNear(door->animMove[0]->localPosition(), {-3.284f, 0, 0});
}

TEST(ButtonDoor, MovingAnObjectRecoloursTheButtonsItNames) {
    DoorRig r("move-obj");
    ButtonDoor* lever = r.Button("Lever");
    ButtonDoor* done = r.Button("Done");
    ButtonDoor* next = r.Button("Next");
    lever->animMove = {r.Leaf("Crate", {0, 0, 0})};
    lever->movePosition = MovePosition::MOVEZ;
    lever->distanceMove = 2;
    // The two fields give opposite signals: changColorObj turns green as done, while the entries
    // of changeColorObjs turn red as ready to use.
    lever->changColorObj = done;
    lever->changeColorObjs = {next};
    lever->MoveObj();
    EXPECT_EQ(Slot(done->changeColorElevator.get(), 1), r.tex.green);
    EXPECT_EQ(Slot(next->changeColorElevator.get(), 1), r.tex.red);
    EXPECT_EQ(lever->gameObject()->tag(), "Untagged");
    r.Seconds(2.1f);
    // With MOVEZ the distance of 2 is applied along z only.
    ExpectNear(lever->animMove[0]->localPosition(), {0, 0, 2});
}

TEST(ButtonDoor, WallButtonsTurnGreenAndSetTheirObjectsGoing) {
    DoorRig r("wall-buttons");
    r.OffersDue(false);

    ButtonDoor* b1 = r.Button("B1");
    GameObject* springboard = r.Flag("Springboard", false);
    b1->setActiveConditionTrue = {springboard};
    b1->SetActiveButton1Map1();
    EXPECT_TRUE(springboard->activeSelf());
    EXPECT_TRUE(r.Heard("OpenDoorNotKey"));
    EXPECT_EQ(b1->gameObject()->tag(), "Untagged");
    EXPECT_EQ(Slot(b1->changeColorElevator.get(), 1), r.tex.green);
    // The number in the log line matches the id of the other two logging buttons below, but this
    // one is given no id and still logs 1.
    EXPECT_TRUE(Log::Contains("DRONE_CLICK_BUTTON_1"));

    // The arm turns to its angle, then its own tween animation takes over.
    ButtonDoor* b2 = r.Button("B2");
    b2->id = 2;
    GameObject* arm = r.Animated("Arm");
    auto* turn = arm->AddComponent<SetRotation>();
    turn->stageDotween = StageDotween::Rotation;
    turn->movingShaft = MovingShaft::Y;
    turn->roatationY = 90;
    turn->time = 2;
    turn->tweenVisual = arm->GetComponent<TweenVisualManager>();
    turn->tweenAnimation = arm->GetComponent<TweenAnimation>();
    // Animated has already finished this object once. It is finished again because SetRotation was
    // added afterwards.
    r.w().FinishConstruction(arm);
    // Switched on before any button armed it, it stays still.
    arm->SetActive(false);
    arm->SetActive(true);
    r.Seconds(1.5f);
    EXPECT_NEAR(arm->transform()->localEulerAngles().y, 0.0f, 0.01f);
    // The arm is already active at this point, so switching it on is not enough: the button has to
    // set the turn itself going.
    b2->setActiveConditionTrue = {arm};
    b2->SetActiveButtonRotAndPos();
    EXPECT_TRUE(Log::Contains("DRONE_CLICK_BUTTON_2"));
    // The hand-over falls between the two checks. At 0.5 s the arm's own animation must still be
    // off, as it would fight the turn, and by 1.1 s the arm stands at 90 degrees with both tween
    // components enabled.
    r.Seconds(0.5f);
    EXPECT_FALSE(turn->tweenAnimation->enabled());
    r.Seconds(0.6f);
    EXPECT_NEAR(arm->transform()->localEulerAngles().y, 90.0f, 0.1f);
    EXPECT_TRUE(turn->tweenVisual->enabled());
    EXPECT_TRUE(turn->tweenAnimation->enabled());

    ButtonDoor* b4 = r.Button("B4");
    b4->id = 4;
    GameObject* cloud = r.Animated("Cloud");
    b4->setActiveConditionTrue = {cloud};
    b4->SetActiveButtonCloud();
    // The cloud has no turn to wait for, so its animation is enabled within the call, with no time
    // passing.
    EXPECT_TRUE(cloud->GetComponent<TweenAnimation>()->enabled());
    EXPECT_TRUE(cloud->GetComponent<TweenVisualManager>()->enabled());
    EXPECT_TRUE(Log::Contains("DRONE_CLICK_BUTTON_4"));

    // With an offer due each button offers its reward.
    r.OffersDue(true);
    // This button has no objects to switch on, which leaves only the offer to look at. The popup
    // opens under the button's own nameReward.
    ButtonDoor* b3 = r.Button("B3");
    b3->nameReward = "DroneButton";
    b3->SetActiveButtonRotAndPos();
    EXPECT_TRUE(r.RewardsShown());
    EXPECT_EQ(r.rewards->namePop, "DroneButton");
}

// The panel's id picks the entry of numberKeys that is checked. Without a key the panel stays
// usable for another try. With one it hands the Items tag on to the dial and loses its own, and
// the key count stays at 1.
TEST(ButtonDoor, LockCircleDoorNeedsTheKeyButKeepsIt) {
    DoorRig r("lock-door");
    ButtonDoor* panel = r.Button("Panel");
    panel->id = 1;
    GameObject* dial = r.Flag("Dial", true);
    dial->SetTag("Untagged");
    panel->setAciveObj = dial;
    panel->SetActiveMiniGameLockCircleMap4();
    EXPECT_TRUE(r.Heard("NotOpenDoorKey"));
    EXPECT_EQ(panel->gameObject()->tag(), "Items");
    r.gc->numberKeys[1].number = 1;
    panel->SetActiveMiniGameLockCircleMap4();
    EXPECT_TRUE(r.Heard("OpenDoorKey"));
    EXPECT_EQ(dial->tag(), "Items");
    EXPECT_EQ(panel->gameObject()->tag(), "Untagged");
    EXPECT_EQ(r.gc->numberKeys[1].number, 1);
}

// The master supplies the power, and the button and the wheel each gate one target. A target can
// be used only while both the master and its own switch are on.
TEST(ButtonDoor, WiperMasterGatesTheOtherSwitchesTargets) {
    DoorRig r("wipers");
    r.OffersDue(false);
    ButtonDoor* master = r.Button("Master");
    ButtonDoor* button = r.Button("Button");
    ButtonDoor* wheel = r.Button("Wheel");
    ButtonDoor* wipers = r.Button("WipersTarget");  // the item the wiper button makes usable
    wipers->gameObject()->SetTag("Untagged");
    GameObject* wheelTarget = r.Flag("WheelTarget", true);
    // The links run both ways: the master reaches its two switches to cut or restore their
    // targets, and each switch looks at the master before it gives its target power.
    master->wipersMap4 = WipersMap4::MASTERWIPERS;
    master->m_btnWipers = button;
    master->m_steeringWheelWipers = wheel;
    button->wipersMap4 = WipersMap4::BUTTONWIPERS;
    button->m_masterWipers = master;
    button->setAciveObj = wipers->gameObject();
    wheel->wipersMap4 = WipersMap4::STEERINGWHEELWIPERS;
    wheel->m_masterWipers = master;
    wheel->setAciveObj = wheelTarget;
    // Uses a switch and waits for its lever. The tag is gone during the move, so a second use
    // cannot cut in, and returns afterwards because these switches toggle, unlike the one-time
    // buttons above.
    auto turn = [&](ButtonDoor* b) {
        b->WipersActive2GameMap4();
        EXPECT_EQ(b->gameObject()->tag(), "Untagged");  // while the lever moves
        r.Seconds(0.5f);
        EXPECT_EQ(b->gameObject()->tag(), "Items");
    };

    turn(master);
    // For the master canPickUp serves as its on state: true after the first turn and false after
    // the next.
    EXPECT_TRUE(master->canPickUp);
    EXPECT_EQ(Slot(master->changeColorElevator.get(), 1), r.tex.green);
    // Angles are read back between 0 and 360, so 315 is a tilt of -45 degrees.
    EXPECT_NEAR(master->changeColorElevator->transform()->localEulerAngles().z, 315.0f, 0.1f);
    EXPECT_EQ(Slot(wheel->changeColorElevator.get(), 1), r.tex.red);  // armed the first time
    turn(button);
    EXPECT_EQ(wipers->gameObject()->tag(), "Items");
    EXPECT_EQ(Slot(wipers->changeColorElevator.get(), 1), r.tex.red);

    // The button itself stays on here. Only its target loses the tag and goes black, which is why
    // the target can come back when the master does.
    turn(master);  // off while the button is on
    EXPECT_FALSE(master->canPickUp);
    EXPECT_EQ(wipers->gameObject()->tag(), "Untagged");
    EXPECT_EQ(Slot(wipers->changeColorElevator.get(), 1), r.tex.black);
    EXPECT_EQ(wheelTarget->tag(), "Untagged");

    turn(master);  // back on: the target follows the button again
    EXPECT_EQ(wipers->gameObject()->tag(), "Items");
    EXPECT_EQ(Slot(wipers->changeColorElevator.get(), 1), r.tex.red);
    EXPECT_EQ(wheelTarget->tag(), "Untagged");  // its switch is still off

    // The target used (the lock panel took its key): the power going off and
    // on, by the master or the button, shows it black and then green again,
    // and never makes it usable a second time.
    r.gc->numberKeys[wipers->id].number = 1;
    wipers->SetActiveMiniGameLockCircleMap4();
    ASSERT_TRUE(r.Heard("OpenDoorKey"));
    // Both switches are on when the loop begins, and two turns bring each back on, so the button's
    // pass starts from the same state as the master's.
    for (ButtonDoor* power : {master, button}) {
        turn(power);
        EXPECT_EQ(wipers->gameObject()->tag(), "Untagged");
        EXPECT_EQ(Slot(wipers->changeColorElevator.get(), 1), r.tex.black);
        turn(power);
        EXPECT_EQ(wipers->gameObject()->tag(), "Untagged") << power->gameObject()->name;
        EXPECT_EQ(Slot(wipers->changeColorElevator.get(), 1), r.tex.green) << power->gameObject()->name;
    }
}

// Arming happens in both passes; only what follows differs. With an offer due the popup opens and
// the camera stays off, otherwise the camera cut plays and no popup comes.
TEST(BoxActiveButton, ArmsTheButtonAndShowsItOrOffersTheReward) {
    for (bool due : {false, true}) {
        DoorRig r(due ? "arming-offer" : "arming-cut");
        r.OffersDue(due);
        r.Pawn();
        GameObject* brainObj = r.Obj("Brain");
        // The cut changes the brain's blend time, so the controller needs a brain before the zone
        // is set off.
        r.gc->cameraBrain = brainObj->AddComponent<CameraBrain>();
        r.w().FinishConstruction(brainObj);
        ButtonDoor* target = r.Button("DroneButton");
        target->gameObject()->SetTag("Untagged");
        GameObject* zoneObj = r.Obj("Zone");
        zoneObj->AddComponent<BoxCollider>()->isTrigger = true;
        auto* zone = zoneObj->AddComponent<BoxActiveButton>();
        zone->itemButton = target;
        zone->buttonActive = ButtonActive::ButtonBoxing;
        GameObject* cam = r.Obj("CutCam", nullptr, false);
        zone->cam = cam;
        r.w().FinishConstruction(zoneObj);

        // The handler is called directly, so no physics step is involved. An enemy must leave the
        // zone's collider on, or the player would find it already spent.
        zone->OnTriggerEnter(*r.Toucher("Enemy"));
        EXPECT_TRUE(zoneObj->GetComponent<BoxCollider>()->enabled()) << "only the player sets it off";
        zone->OnTriggerEnter(*r.Toucher("Player"));
        EXPECT_FALSE(zoneObj->GetComponent<BoxCollider>()->enabled());
        // The zone gives the button the ItemsDrone tag, not the Items tag that the other buttons
        // here carry.
        EXPECT_EQ(target->gameObject()->tag(), "ItemsDrone");
        EXPECT_EQ(Slot(target->changeColorElevator.get(), 1), r.tex.red);
        EXPECT_EQ(target->changeColorElevator->material(1)->color, (Color{1, 0, 0, 1}));
        EXPECT_EQ(r.RewardsShown(), due);
        EXPECT_EQ(cam->activeSelf(), !due);
        if (due) {
            EXPECT_EQ(r.rewards->namePop, "PressButtonByDroneBoxing");
            // Nothing is timed on the popup path; the checks below belong to the camera cut.
            continue;
        }
        EXPECT_FLOAT_EQ(r.gc->cameraBrain->defaultBlendTime, 0.5f);
        // The two waits bracket the end of the cut between 2.45 and 2.55 s. The blend time of 0.5
        // must be back at 0 by 3.15 s.
        r.Seconds(2.45f);
        EXPECT_TRUE(cam->activeSelf());
        r.Seconds(0.1f);
        EXPECT_FALSE(cam->activeSelf());
        r.Seconds(0.6f);
        EXPECT_FLOAT_EQ(r.gc->cameraBrain->defaultBlendTime, 0.0f);
    }
}

TEST(MechanismTemplates, ArmingZoneArmsTheDroneButtonItIsGiven) {
    DoorRig r("tpl-drone-button");
    r.OffersDue(false);
    // The root has to be set before the loads below, which look templates up by name.
    AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
    GameObject* buttonObj = Instantiate(AssetDatabase::Get().Load<Template>("DroneButton"));
    GameObject* zoneObj = Instantiate(AssetDatabase::Get().Load<Template>("ArmingZone"));
    ASSERT_TRUE(buttonObj && zoneObj);
    auto* button = buttonObj->GetComponent<ButtonDoor>();
    auto* zone = zoneObj->GetComponent<BoxActiveButton>();
    ASSERT_TRUE(button && zone && zone->cam);
    // The button arrives unusable from its template, so the tag seen after arming must come from
    // the zone.
    EXPECT_EQ(buttonObj->tag(), "Untagged");
    // The link is made by hand, since the two templates are loaded separately. ActiveButton then
    // arms the button without a player having to enter.
    zone->itemButton = button;
    zone->ActiveButton();
    EXPECT_EQ(buttonObj->tag(), "ItemsDrone");
    EXPECT_TRUE(zone->cam->activeSelf());
    ASSERT_TRUE(button->changeColorElevator->material(1));
    EXPECT_EQ(Slot(button->changeColorElevator.get(), 1), button->textureRed);
    // Pressing ends the armed state: red turns to green and the tag is withdrawn, so the button
    // works once per arming.
    button->SetActiveButton1Map1();
    EXPECT_EQ(Slot(button->changeColorElevator.get(), 1), button->textureGreen);
    EXPECT_EQ(buttonObj->tag(), "Untagged");
}
