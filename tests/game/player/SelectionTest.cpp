/*
 * Runs a SelectionManager inside a small world and checks what a selected item does when it is
 * used. An item gets selected in one of two ways: a frame is stepped and the ray finds it in front
 * of the camera, or the test writes _selection itself. Shoot or Shooting then carries out the use,
 * and the outcome is read from the item, the buttons, the playing effects, the counters in gc and
 * the static Prefs. Status and type are set on an item after it is built, so they must be in place
 * before the first frame or use.
 */
#include <gtest/gtest.h>

#include "PlayRig.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/Items.h"
#include "game/player/SelectionManager.h"

using namespace playtest;

namespace {

// An item that counts the operations the dispatch reaches.
class CountingItem : public Items {
public:
    int moves = 0;
    int doors = 0;
    // The override does not call the base, so a use shows up as a count and nothing is moved.
    void MoveObj() override { ++moves; }
    void MoveDoor() override {
        ++doors;
        // The key door test reads the same flag on a plain Items to tell that a door has opened.
        canPickUp = true;
    }
};

struct SelectionRig : PlayRig {
    SelectionManager* sel = nullptr;
    GameObject* useBtn = nullptr;
    GameObject* useDroneBtn = nullptr;
    GameObject* lookPadObj = nullptr;

    // Both use buttons start inactive, so finding one active later proves that the manager showed
    // it. All references are assigned before FinishConstruction, which leaves the manager fully
    // wired when construction ends.
    explicit SelectionRig(const std::string& name) : PlayRig("sel-" + name) {
        GameObject* go = Obj("Selection");
        sel = go->AddComponent<SelectionManager>();
        useBtn = Obj("UseBtn", go, false);
        useDroneBtn = Obj("UseBtnDrone", go, false);
        lookPadObj = Obj("LookPadObj", go);
        sel->usePlayerBtn = useBtn;
        sel->usePlayerBtnDrone = useDroneBtn;
        sel->popupUse = hud->tutorials.popupTutorialUse;
        sel->lookPad = lookPadObj;
        world->FinishConstruction(go);
        gc->inGame = true;
    }

    // A usable object `z` units in front of the camera.
    template <class T = Items>
    T* Item(const std::string& name, float z, bool withRenderer = true, const char* tag = "Items") {
        GameObject* go = Obj(name);
        go->SetTag(tag);
        go->transform()->SetPosition({0, 0, z});
        go->AddComponent<BoxCollider>();
        T* item = go->AddComponent<T>();
        // The renderer is optional because an item without one can be selected but is not used.
        if (withRenderer) go->AddComponent<MeshRenderer>();
        world->FinishConstruction(go);
        return item;
    }
    // Builds on Item and adds what a key door needs. keyId is matched with the id of a picked key,
    // which is also the index into gc->numberKeys.
    GameObject* Door(const std::string& name, float z, StatusItem status, int keyId, GameObject* opens) {
        Items* door = Item(name, z);
        door->statusItem = status;
        door->typeButton = TypeButton::ButtonKeyDoor;
        door->id = keyId;
        // Item adds the collider without linking it, so the link is made here; a door that spends
        // its key is expected to end with this collider disabled.
        door->boxCollider = door->gameObject()->GetComponent<BoxCollider>();
        if (opens) door->setActiveCondition = {opens};
        GameObject* leaf = Obj(name + "Leaf");
        world->FinishConstruction(leaf);
        door->animMove = {leaf->transform()};
        door->movePosition = MovePosition::MOVEX;
        return door->gameObject();
    }
    // Skips the ray and calls Shoot instead of Shooting, so uses can follow each other at once
    // without the half-second wait that Shooting applies.
    void Use(GameObject* go) {
        sel->_selection = go->transform();
        sel->Shoot();
    }
};

}  // namespace

// The count for key id 1 runs 0, 1, 1, 0: picked up, kept by the ANIM door, spent by the first
// SETACTIVE door. The second SETACTIVE door therefore finds none and refuses.
TEST(Selection, KeyDoorsKeepOrSpendTheKey) {
    SelectionRig r("keys");
    Items* key = r.Item("Key", 20);
    key->statusItem = StatusItem::PICK;
    key->typeItem = TypeItem::KEY;
    key->id = 1;
    GameObject* hint = r.Obj("KeyHint");
    r.w().FinishConstruction(hint);
    // The condition list works in both directions here: picking the key turns the active hint off,
    // while opening a SETACTIVE door turns its inactive lamp on.
    key->setActiveCondition = {hint};

    GameObject* animDoor = r.Door("AnimDoor", 21, StatusItem::ANIM, 1, nullptr);
    GameObject* lampA = r.Obj("LampA", nullptr, false);
    GameObject* lampB = r.Obj("LampB", nullptr, false);
    r.w().FinishConstruction(lampA);
    r.w().FinishConstruction(lampB);
    GameObject* spendDoorA = r.Door("SpendA", 22, StatusItem::SETACTIVE, 1, lampA);
    GameObject* spendDoorB = r.Door("SpendB", 23, StatusItem::SETACTIVE, 1, lampB);

    // No key yet: refused, nothing changes.
    r.Use(animDoor);
    EXPECT_TRUE(r.Playing("NotOpenDoorKey"));
    EXPECT_FALSE(animDoor->GetComponent<Items>()->canPickUp);
    // Effects are stopped after each step so that the next Playing check cannot be satisfied by a
    // sound left over from this one; OpenDoorKey is expected twice.
    r.StopAllEffects();

    r.Use(key->gameObject());
    EXPECT_TRUE(r.Playing("PickKey"));
    EXPECT_FALSE(key->gameObject()->activeSelf());
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(r.gc->numberKeys[1].number, 1);
    EXPECT_EQ(r.gc->theNumberOfItems[1].number, 1);
    EXPECT_EQ(Prefs::FB_CLICK_KEY_TUTORIALS, 1);
    r.StopAllEffects();

    // A door of status ANIM opens and keeps the key.
    r.Use(animDoor);
    EXPECT_TRUE(r.Playing("OpenDoorKey"));
    EXPECT_TRUE(animDoor->GetComponent<Items>()->canPickUp);
    EXPECT_EQ(r.gc->numberKeys[1].number, 1);
    r.StopAllEffects();

    // A door of status SETACTIVE spends it; the next one of the same id needs another key.
    r.Use(spendDoorA);
    EXPECT_TRUE(r.Playing("OpenDoorKey"));
    EXPECT_TRUE(lampA->activeSelf());
    EXPECT_FALSE(spendDoorA->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(r.gc->numberKeys[1].number, 0);
    EXPECT_EQ(r.gc->theNumberOfItems[1].number, 0);
    r.StopAllEffects();

    r.Use(spendDoorB);
    EXPECT_TRUE(r.Playing("NotOpenDoorKey"));
    EXPECT_FALSE(lampB->activeSelf());
    // A refused door keeps its collider, so it can still be selected once another key is found.
    EXPECT_TRUE(spendDoorB->GetComponent<BoxCollider>()->enabled());
}

// Four calls give two moves: the first counts, the second in the same instant and the third after
// 0.3 s are dropped, and the fourth at 0.6 s counts again.
TEST(Selection, UseReArmsAfterHalfASecond) {
    SelectionRig r("rearm");
    auto* lever = r.Item<CountingItem>("Lever", 3);
    lever->statusItem = StatusItem::ANIM;
    lever->typeButton = TypeButton::ButtonMoveObj;
    r.sel->_selection = lever->transform();
    r.sel->Shooting();
    r.sel->Shooting();
    EXPECT_EQ(lever->moves, 1);
    r.Seconds(0.3f);
    // Stepping frames lets the ray rewrite _selection, so it is set again before each later call.
    r.sel->_selection = lever->transform();
    r.sel->Shooting();
    EXPECT_EQ(lever->moves, 1);
    r.Seconds(0.3f);
    r.sel->_selection = lever->transform();
    r.sel->Shooting();
    EXPECT_EQ(lever->moves, 2);
}

TEST(Selection, RayShowsTheUseButtonAndAnItemWithoutRendererIsNotUsed) {
    SelectionRig r("ray");
    auto* bare = r.Item<CountingItem>("Bare", 3, /*withRenderer=*/false);
    bare->statusItem = StatusItem::ANIM;
    bare->typeButton = TypeButton::ButtonNotKeyDoor;
    r.Frames(1);
    EXPECT_EQ(r.sel->_selection.get(), bare->transform());
    EXPECT_TRUE(r.useBtn->activeSelf());
    EXPECT_FALSE(r.useDroneBtn->activeSelf());
    r.sel->Shooting();
    EXPECT_EQ(bare->doors, 0);
    EXPECT_FALSE(r.Playing("OpenDoorNotKey"));

    // Beyond reach, or looked away from: the selection and the button go.
    r.sel->distanceRaycast = 2.0f;
    r.Frames(1);
    EXPECT_FALSE(r.sel->_selection);
    EXPECT_FALSE(r.useBtn->activeSelf());

    // Nothing is selected outside play.
    r.sel->distanceRaycast = 10.0f;
    r.gc->inGame = false;
    r.Frames(1);
    EXPECT_FALSE(r.sel->_selection);
}

TEST(Selection, OnTheDroneItemsShowNoButtonAndDroneItemsAreUsedOnSight) {
    SelectionRig r("drone");
    auto* onFoot = r.Item<CountingItem>("OnFoot", 2.5f);
    onFoot->statusItem = StatusItem::ANIM;
    onFoot->typeButton = TypeButton::ButtonMoveObj;
    r.droneControl->SetActive(true);
    r.sel->distanceRaycast = 3.0f;
    r.Frames(1);
    EXPECT_EQ(r.sel->_selection.get(), onFoot->transform());
    EXPECT_FALSE(r.useBtn->activeSelf());
    EXPECT_FALSE(r.useDroneBtn->activeSelf());
    EXPECT_EQ(onFoot->moves, 0);

    // The next item stands at the same spot, so this one has to be out of the ray's way.
    onFoot->gameObject()->SetActive(false);
    auto* switchItem = r.Item<CountingItem>("HighSwitch", 2.5f, true, "ItemsDrone");
    switchItem->statusItem = StatusItem::ANIM;
    switchItem->typeButton = TypeButton::ButtonMoveObj;
    // There is no call to Shooting here: seeing an item tagged ItemsDrone while the drone is
    // active is enough to use it.
    r.Frames(1);
    EXPECT_EQ(switchItem->moves, 1);
    r.Frames(10);  // still in view, but re-armed only after half a second
    EXPECT_EQ(switchItem->moves, 1);
    // The time since the first use is now over half a second but under a full one, hence exactly
    // two uses.
    r.Seconds(0.5f);
    EXPECT_EQ(switchItem->moves, 2);
}

TEST(Selection, RemoteControlHoldsTheViewUntilUsed) {
    SelectionRig r("remote");
    // Prefs are static, so the tutorial state is set back to the value for which the popup is due.
    Prefs::TUTORIAL = 0;
    Items* remote = r.Item("Remote", 3);
    remote->statusItem = StatusItem::PICK;
    remote->typeItem = TypeItem::REMOTECONTROL;
    // Stick and pad get non-zero input so that the clearing done when the remote comes into view
    // can be seen.
    r.stick->input = {0.3f, 0.8f};
    r.pad->TouchDist = {5, 5};
    r.pad->Pressed = true;
    r.Frames(1);
    EXPECT_TRUE(r.hud->tutorials.popupTutorialUse->activeSelf());
    EXPECT_EQ(r.stick->input, (Vector2{0, 0}));
    EXPECT_FALSE(r.pad->Pressed);
    EXPECT_FALSE(r.lookPadObj->activeSelf());
    EXPECT_TRUE(r.useBtn->activeSelf());

    r.sel->Shooting();
    EXPECT_EQ(Prefs::TUTORIAL, 1);
    EXPECT_EQ(Prefs::SAVE_REMOTECONTROL, 1);
    EXPECT_EQ(Prefs::SAVE_DRONECONTROL, 0);
    EXPECT_TRUE(r.gc->remoteControl->activeSelf());
    EXPECT_FALSE(r.hud->tutorials.popupTutorialUse->activeSelf());
    EXPECT_TRUE(r.lookPadObj->activeSelf());
    EXPECT_FALSE(remote->gameObject()->activeSelf());
    EXPECT_EQ(r.gc->theNumberOfItems[5].number, 0);  // the remote is not counted
}
