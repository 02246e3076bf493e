/*
 * Drives the in-game HUD through a simulated scene and checks what it leaves behind: shared Prefs
 * values, active flags of panels and buttons, counter texts and the player's speed. A test first
 * puts the stage, the saved flags and the controller's state in place, then shows the HUD or calls
 * one of its methods, since the results depend on that state. Timed effects are stepped with
 * Seconds and Frames, so many expectations hold only at one point of simulated time. Prefs are
 * static values that the tests and the HUD both read and write.
 */
#include <gtest/gtest.h>

#include "FlowRig.h"
#include "engine/tween/Tweens.h"

using namespace flowtest;

namespace {

// Reads the component's own flag, not the object's active state: the suggestion popup below is
// active while its button is still disabled. The object must carry a Button, as the result is
// dereferenced unchecked.
bool ButtonEnabled(const Ref<GameObject>& go) { return go->GetComponent<Button>()->enabled(); }

}  // namespace

TEST(GamePlayUI, ShowingOnStageOneGrantsTheDroneAndResetsTheHud) {
    FlowRig r("hud-stage1");
    // The stage has to be chosen before LoadGame, which prepares the scene differently per stage.
    Prefs::SAVE_LEVEL_GAME = 1;
    r.gc->LoadGame();
    // Switched off by hand so that the later check proves ShowUI enabled it, not that it was
    // enabled all along.
    r.hud->drone.btnChangeCamDrone->GetComponent<Button>()->SetEnabled(false);

    r.ui->ShowUI(MenuUI::GamePlay);

    EXPECT_EQ(Prefs::SAVE_INTROGAME, 1);
    EXPECT_EQ(Prefs::SAVE_REMOTECONTROL, 1);
    EXPECT_EQ(Prefs::SAVE_DRONECONTROL, 2);
    EXPECT_TRUE(r.remote->activeSelf());
    for (int s = 0; s < 4; ++s) {
        // Of the four entries only index 1 may be on, in the text row and in the image row alike.
        // Looping over all four also catches an old step that stayed visible.
        EXPECT_EQ(r.hud->tutorials.txtMis[static_cast<size_t>(s)]->activeSelf(), s == 1);
        EXPECT_EQ(r.hud->tutorials.imgMis[static_cast<size_t>(s)]->activeSelf(), s == 1);
    }
    EXPECT_FALSE(r.hud->controls.lookCircle->activeSelf());
    EXPECT_FALSE(r.hud->controls.exitBtnExitSteering->activeSelf());
    EXPECT_TRUE(r.hud->controls.btnJump->GetComponent<CanvasGroup>()->blocksRaycasts);
    EXPECT_TRUE(ButtonEnabled(r.hud->drone.btnChangeCamDrone));
    EXPECT_TRUE(r.hud->selection->activeSelf());
    EXPECT_FLOAT_EQ(r.hud->selection->GetComponent<SelectionManager>()->distanceRaycast, 10.0f);
    EXPECT_FALSE(r.hud->panelNotClick->activeSelf());
    EXPECT_TRUE(r.hud->controls.floatingJoystick->enabled());
    // The list holds addresses, so no Ref is copied, which is why the body dereferences twice. All
    // four members must have the same type for the list to compile.
    for (const auto* hidden :
         {&r.hud->boost.panelSpeed, &r.hud->adsInGame, &r.hud->speech.panelTextConditions, &r.hud->uIEndGame})
        EXPECT_FALSE((*hidden)->activeSelf());
    for (const auto& group : r.hud->UIGame) EXPECT_TRUE(group->activeSelf());
    EXPECT_TRUE(r.hud->drone.btnChangeCamDrone->activeSelf());
    EXPECT_TRUE(r.hud->drone.btnTeleportDrone->activeSelf());

    // The suggestion: shown, and it takes a tap only after a second.
    EXPECT_TRUE(r.hud->tutorials.popupTutorials->activeSelf());
    EXPECT_FALSE(ButtonEnabled(r.hud->tutorials.popupTutorials));
    // This tap comes before the second has passed, so it must be ignored and the saved flag stays
    // 0. The same tap after the wait sets it to 1 and closes the popup.
    r.Tap();
    EXPECT_EQ(Prefs::SAVE_DROP_HIDE_TUTORIALS, 0);
    r.Seconds(1.0f);
    EXPECT_TRUE(ButtonEnabled(r.hud->tutorials.popupTutorials));
    r.Tap();
    EXPECT_EQ(Prefs::SAVE_DROP_HIDE_TUTORIALS, 1);
    EXPECT_FALSE(r.hud->tutorials.popupTutorials->activeSelf());
    EXPECT_TRUE(r.hud->tutorials.clickTutorial);
}

TEST(GamePlayUI, ShowingOnStageTwoLeavesTheDroneKeysAlone) {
    FlowRig r("hud-stage2");
    Prefs::SAVE_LEVEL_GAME = 2;
    r.gc->LoadGame();  // takes the drone away on this stage
    // Must be set before ShowUI, because the flag decides at that moment whether the suggestion
    // appears.
    Prefs::SAVE_DROP_HIDE_TUTORIALS = 1;
    r.ui->ShowUI(MenuUI::GamePlay);
    EXPECT_EQ(Prefs::SAVE_REMOTECONTROL, 0);
    EXPECT_EQ(Prefs::SAVE_DRONECONTROL, 0);
    EXPECT_FALSE(r.remote->activeSelf());
    EXPECT_FALSE(r.hud->drone.btnChangeCamDrone->activeSelf());
    EXPECT_FALSE(r.hud->drone.btnTeleportDrone->activeSelf());
    EXPECT_FALSE(r.hud->tutorials.popupTutorials->activeSelf());  // already dismissed once

    r.Press("B");  // debug: the drone buttons on demand
    r.Frames(1);
    EXPECT_TRUE(r.hud->drone.btnChangeCamDrone->activeSelf());
    EXPECT_TRUE(r.hud->drone.btnTeleportDrone->activeSelf());
}

TEST(GamePlayUI, HidingTheHudDestroysThePawnsAndStopsABoost) {
    FlowRig r("hud-hide");
    r.gc->PlayGame();
    r.ui->ShowUI(MenuUI::GamePlay);
    r.hud->RewardSpeed();
    EXPECT_FLOAT_EQ(r.player()->speed, 14.0f);
    // Both handles are taken while the pawns are alive. Once the objects are destroyed a handle
    // tests false, while r.player() would have to be asked again for a later pawn.
    Ref<PlayerMovement> player = r.player();
    Ref<DroneMovement> drone = r.drone();
    // Turned on by hand so that finding it off after the switch to HomeUI means something.
    r.remote->SetActive(true);

    r.ui->ShowUI(MenuUI::HomeUI);
    EXPECT_FALSE(r.hud->gameObject()->activeSelf());
    EXPECT_FALSE(r.remote->activeSelf());
    // Destruction is checked only after a frame has run, whereas the panels above are expected to
    // be off at once.
    r.Frames(1);
    EXPECT_FALSE(player);
    EXPECT_FALSE(drone);

    r.gc->LoadGame();
    // Twenty seconds is longer than the fifteen of a boost, so a timer left over from the old pawn
    // would have run out within this wait.
    r.Seconds(20.0f);  // the ended boost never touches the new pawn
    EXPECT_FLOAT_EQ(r.player()->speed, 7.0f);
}

TEST(GamePlayUI, ABoostDoublesTheSpeedForFifteenSecondsAndRestartsWhenBoughtAgain) {
    FlowRig r("boost");
    r.gc->PlayGame();
    Prefs::SAVE_DROP_HIDE_TUTORIALS = 1;
    r.ui->ShowUI(MenuUI::GamePlay);

    r.hud->RewardsBoost();  // no ad manager in this scene: granted at once
    EXPECT_FLOAT_EQ(r.player()->speed, 14.0f);
    EXPECT_TRUE(r.hud->boost.panelSpeed->activeSelf());
    EXPECT_FALSE(r.hud->boost.btnRewardSpeed->activeSelf());
    // Timeline: bought at 0 s, bought again at 10 s, so the end moves from 15 s to 25 s. At 24 s
    // the speed is still 14, and at 25.25 s it is back to 7. The second purchase restarts the time
    // but does not double again, or the speed would be 28.
    r.Seconds(10.0f);
    r.hud->RewardSpeed();
    r.Seconds(14.0f);
    EXPECT_FLOAT_EQ(r.player()->speed, 14.0f);
    r.Seconds(1.25f);
    EXPECT_FLOAT_EQ(r.player()->speed, 7.0f);
    EXPECT_FALSE(r.hud->boost.panelSpeed->activeSelf());
    EXPECT_TRUE(r.hud->boost.btnRewardSpeed->activeSelf());
}

TEST(GamePlayUI, StageCountersAreSetUpPerStage) {
    // The icon is an index into the rig's icons, and retryCheckpoint is what vtSpawnAgain holds
    // when the stage is set up.
    struct Case {
        int value;
        int retryCheckpoint;
        int icon;
        const char* text;
    };
    for (Case c :
         {Case{0, 0, 2, "0"}, Case{1, 0, 2, "1"}, Case{1, 2, 3, "6"}, Case{2, 0, 4, "8"}, Case{3, 0, 5, "10"}}) {
        // A new rig per case keeps the numbers and targets changed by one set-up out of the next.
        FlowRig r("next-map");
        r.gc->PlayGame();
        // Presetting entry k to 2 * k lets the text reveal which entry was read: "6" is entry 3,
        // "8" entry 4 and "10" entry 5. Values 0 and 1 at checkpoint 0 show "0" and "1" instead of
        // entry 2's preset 4, because the set-up starts that count afresh.
        for (int k = 0; k < 6; ++k) r.gc->theNumberOfItems[static_cast<size_t>(k)].number = 2 * k;
        // A non-zero point makes the reset to 0 visible for values 0 and 1.
        r.map()->locationTeleport = 3;
        r.gc->vtSpawnAgain = c.retryCheckpoint;
        r.hud->UpdateNextMap(c.value);
        EXPECT_TRUE(r.hud->counters.itemPickUpRight->activeSelf()) << c.value;
        EXPECT_EQ(r.hud->counters.imgItemPickupRight->sprite, r.icons[static_cast<size_t>(c.icon)]) << c.value;
        EXPECT_EQ(r.hud->counters.textItemPickupRight->text, c.text) << c.value;
        if (c.value <= 1) {
            EXPECT_EQ(r.map()->locationTeleport, 0);
        }
        // Value 1 has two outcomes: from checkpoint 0 entry 2 begins at 1 of 1, while a retry at
        // checkpoint 2 goes on with entry 3.
        if (c.value == 1 && c.retryCheckpoint == 0) {
            EXPECT_EQ(r.gc->theNumberOfItems[2].number, 1);
            EXPECT_EQ(r.gc->theNumberOfItems[2].quantityToReach, 1);
            EXPECT_EQ(r.gc->theNumberOfItems[3].quantityToReach, 2);
        }
    }
    FlowRig r("next-map-4");
    // The "x" is a marker: for value 4 the call must leave the text untouched and the counter
    // hidden.
    r.hud->counters.textItemPickupRight->text = "x";
    r.hud->UpdateNextMap(4);
    EXPECT_EQ(r.hud->counters.textItemPickupRight->text, "x");
    EXPECT_FALSE(r.hud->counters.itemPickUpRight->activeSelf());
}

TEST(GamePlayUI, CounterRefreshesCountOnlyKindsTheStageAsksFor) {
    FlowRig r("counters");
    Prefs::SAVE_DROP_HIDE_TUTORIALS = 1;
    r.ui->ShowUI(MenuUI::GamePlay);  // refreshes run on the shown HUD
    // A target of 0 means the stage does not ask for this kind. UpdateItem(0) then still swaps the
    // icon but leaves the "-" in place.
    r.gc->theNumberOfItems[0].quantityToReach = 0;
    r.gc->theNumberOfItems[0].number = 4;
    r.gc->theNumberOfItems[1].number = 3;
    r.gc->theNumberOfItems[2].number = 5;  // quantityToReach 2
    r.hud->counters.textItemPickupRight->text = "-";

    r.hud->counters.UpdateItem(0);
    EXPECT_EQ(r.hud->counters.imgItemPickupRight->sprite, r.icons[0]);
    EXPECT_EQ(r.hud->counters.textItemPickupRight->text, "-");

    // Two picks within 2 s: each refresh lands 2 s after its own pick.
    r.hud->UpdateItemRight(2);
    r.Seconds(1.0f);
    // Changed between the two picks on purpose. The first refresh lands at 2 s and shows 6, not
    // the 5 of its pick, so the number is read when the refresh lands. The second lands at 3 s and
    // shows 7 for the same reason.
    r.gc->theNumberOfItems[2].number = 6;
    r.hud->UpdateItemRight(2);
    r.Seconds(1.0f);
    EXPECT_EQ(r.hud->counters.textItemPickupRight->text, "6");
    r.gc->theNumberOfItems[2].number = 7;
    r.Seconds(1.0f);
    EXPECT_EQ(r.hud->counters.textItemPickupRight->text, "7");

    r.hud->UpdateKeyRight();
    // The key counter waits 2 s as well: nothing at 1.75 s, the new number a quarter of a second
    // later.
    r.Seconds(1.75f);
    EXPECT_NE(r.hud->counters.textKeyPickupRight->text, "3");
    r.Seconds(0.25f);
    EXPECT_EQ(r.hud->counters.textKeyPickupRight->text, "3");
    EXPECT_EQ(r.hud->counters.imgKeyPickupRight->sprite, r.icons[1]);

    // Even with 99 the key counter ends up with icon 0 and the 4 of entry 0, so this value must
    // not be used to address the list.
    r.hud->UpdateItemFirst(99);
    EXPECT_EQ(r.hud->counters.imgKeyPickupRight->sprite, r.icons[0]);
    EXPECT_EQ(r.hud->counters.textKeyPickupRight->text, "4");

    r.hud->UpdateTextConditionNone();
    for (const auto& e : r.gc->theNumberOfItems) EXPECT_EQ(e.number, 0);
    EXPECT_EQ(r.hud->counters.textItemPickupRight->text, "0");
    EXPECT_EQ(r.hud->counters.textKeyPickupRight->text, "0");

    // Repeated shakes never leave the icon bigger than it was.
    for (int i = 0; i < 3; ++i) {
        r.hud->counters.UpdateItem(2);
        r.Frames(3);
    }
    r.Seconds(1.0f);
    ExpectNear(r.hud->counters.imgItemPickupRight->transform()->localScale(), {1, 1, 1});
}

TEST(GamePlayUI, APickedKeyFliesToTheKeyCounterAndDisappears) {
    FlowRig r("fly");
    Image* fly = r.hud->counters.itemFly.get();
    r.hud->ControlItemPickUp(1);
    EXPECT_TRUE(fly->gameObject()->activeSelf());
    EXPECT_EQ(fly->sprite, r.icons[1]);
    EXPECT_EQ(r.hud->counters.itemPickupUI->sprite, r.icons[1]);
    // The flight has two phases. At 0.5 s the icon has grown to 3 but has not left the origin, and
    // by 2.25 s it has arrived and is hidden.
    r.Seconds(0.5f);
    EXPECT_NEAR(fly->transform()->localScale().x, 3.0f, 1e-3f);
    ExpectNear(fly->transform()->localPosition(), {0, 0, 0});
    r.Seconds(1.75f);
    ExpectNear(fly->transform()->localPosition(), {100, 50, 0});
    EXPECT_FALSE(fly->gameObject()->activeSelf());

    r.hud->ControlItemPickUp(4);  // any other kind lands on the item counter
    r.Seconds(2.25f);
    ExpectNear(fly->transform()->localPosition(), {-100, 50, 0});
}

TEST(GamePlayUI, SpeechLinesFollowEachOtherAndALaterCallCanBeOverwritten) {
    FlowRig r("speech");
    r.hud->gameObject()->SetActive(true);
    Text* text = r.hud->speech.textConditions.get();
    r.hud->UpdateTextSpeech("ONE LINE");
    EXPECT_TRUE(r.hud->speech.panelTextConditions->activeSelf());
    EXPECT_EQ(text->text, "ONE LINE");
    // A single line has no follow-up and is not cleared by time.
    r.Seconds(10.0f);
    EXPECT_EQ(text->text, "ONE LINE");

    r.hud->UpdateTextSpeech("FIRST", "SECOND");
    // Counted from the two-line call, "OTHER" is written at 2 s and "SECOND" has landed by 5.5 s.
    // A new call does not cancel a running sequence.
    r.Seconds(2.0f);
    r.hud->UpdateTextSpeech("OTHER");
    EXPECT_EQ(text->text, "OTHER");
    r.Seconds(3.5f);
    EXPECT_EQ(text->text, "SECOND");  // the earlier sequence's second line lands last
}

TEST(GamePlayUI, SmallPanelOperations) {
    FlowRig r("panels");
    r.hud->ShowAdsInGame(true, 5.0f);
    EXPECT_TRUE(r.hud->adsInGame->activeSelf());
    EXPECT_EQ(r.hud->txtAdsInGame->text, "00:05");
    // The time text is written even when the panel is being hidden. Whole seconds print without
    // decimals (5 gives "00:05"), and a fraction is kept (2.5 gives "00:02.5").
    r.hud->ShowAdsInGame(false, 2.5f);
    EXPECT_FALSE(r.hud->adsInGame->activeSelf());
    EXPECT_EQ(r.hud->txtAdsInGame->text, "00:02.5");

    r.hud->EndGame();
    for (const auto& g : r.hud->UIGame) EXPECT_FALSE(g->activeSelf());
    EXPECT_TRUE(r.hud->uIEndGame->activeSelf());
    r.hud->PlayGame();
    for (const auto& g : r.hud->UIGame) EXPECT_TRUE(g->activeSelf());
    EXPECT_FALSE(r.hud->uIEndGame->activeSelf());
}

TEST(GamePlayUI, TheRecallButtonPutsTheDroneAtTheStagesCurrentPoint) {
    FlowRig r("recall");
    r.gc->PlayGame();
    Prefs::SAVE_DROP_HIDE_TUTORIALS = 1;
    r.ui->ShowUI(MenuUI::GamePlay);
    // Opened by hand so that the recall can be seen to close it.
    r.hud->drone.panelDrone->SetActive(true);
    r.hud->ChangeLocationDron();
    ExpectNear(r.drone()->transform()->position(), {7, 2, 0});
    EXPECT_FALSE(r.hud->drone.panelDrone->activeSelf());
    EXPECT_EQ(Prefs::SAVE_ClickTeleDroneFirst, 1);
    // The point is looked up again on each recall: index 0 gave x = 7, index 1 gives x = 8.
    r.map()->locationTeleport = 1;
    r.hud->ChangeLocationDron();
    ExpectNear(r.drone()->transform()->position(), {8, 2, 0});

    r.hud->ChangeDrone();
    EXPECT_TRUE(r.gc->moveDrone);
    EXPECT_EQ(Prefs::SAVE_FIRSTCHECKDRONE, 1);
    EXPECT_EQ(Prefs::SAVE_ClickRemoteDroneFirst, 1);
    EXPECT_EQ(r.hud->speech.textConditions->text, "HA...CAN REACH THINGS ON HIGH WITH THIS DRONE");
}
