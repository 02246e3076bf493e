/*
 * Plays pick-up and use items in a small game world and checks what each leaves behind in the
 * saved preferences, the item counters and the scene. A test builds a rig, sets an item's fields
 * by hand, calls its action directly and then reads the result, letting rig time pass where
 * something moves. The preferences are static and outlive a rig, so tests write their starting
 * values before acting. Whether a reward offer may appear is steered through the ad countdown,
 * which OffersDue sets.
 */
#include <gtest/gtest.h>

#include "ItemRig.h"
#include "engine/audio/AudioClip.h"
#include "game/items/Batteries.h"
#include "game/items/Egg.h"
#include "game/items/Key.h"
#include "game/items/SetSandbag.h"
#include "game/items/StickKangaru.h"

using namespace playtest;

namespace {

// Grows the sound list and the source list together. The number is read before the new source is
// pushed, so it equals the index that source is about to get: 0 if the list was empty, 3 if it
// held three.
void AddVoice(ItemRig& r, const char* name) {
    Sound s;
    s.name = name;
    s.clip = AudioClip::Silent(name, 2.0);
    s.number = static_cast<int>(r.am->audioSourceSpeech.size());
    r.am->soundsSpeech.push_back(s);
    r.am->audioSourceSpeech.push_back(r.am->gameObject()->AddComponent<AudioSource>());
}

bool VoicePlaying(ItemRig& r) {
    // The clip is tested for null before its name is read, since a source can exist without a
    // clip. Another voice that is playing does not count.
    for (auto& s : r.am->audioSourceSpeech)
        if (s->isPlaying() && s->clip && s->clip->name == "map1VoiceC3") return true;
    return false;
}

}  // namespace

TEST(Key, TintsItselfByNumberAndOffersOnlyThroughTheGate) {
    ItemRig r("key");
    auto* key = r.Item<Key>("Key1");
    MeshRenderer* body = r.Indicator("KeyBody");
    key->changeColorElevator = body;
    // Two different colours show how the id is used: id 1 must pick the blue at index 1, so ids
    // count from zero here.
    key->colorKey = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
    key->id = 1;
    r.Frames(1);
    // The tint is applied after construction, so a frame has to pass first. The assertion ends the
    // test before the null material would be read below.
    ASSERT_TRUE(key->materialKey);
    EXPECT_EQ(key->materialKey->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(key->materialKey->emissionColor(), (Color{0, 0, 1, 1}));
    EXPECT_TRUE(body->ownsMaterial(0));  // the other keys keep the shared asset

    key->nameReward = "Key";
    r.OffersDue(false);
    key->CanShowPopupRewards(key->nameReward);
    EXPECT_FALSE(r.RewardsShown());
    r.OffersDue(true);
    key->CanShowPopupRewards(key->nameReward);
    EXPECT_TRUE(r.RewardsShown());
    EXPECT_EQ(r.rewards->namePop, "Key");
}

// Three values decide the outcome. The running count picks the speech (at one battery) and the
// panel (at two), the id picks the pick-up event, and SAVE_DRONECONTROLFIRST remembers that the
// panel has been shown.
TEST(Batteries, SpeechGoesByCountEventsByBatteryAndThePanelOpensOnce) {
    ItemRig r("batteries");
    AddVoice(r, "map1VoiceC3");
    GameObject* panel = r.Obj("PanelDrone", r.hud->gameObject(), false);
    r.hud->drone.panelDrone = panel;
    r.OffersDue(false);
    Prefs::SAVE_DRONECONTROL = 0;
    Prefs::SAVE_DRONECONTROLFIRST = 0;

    // Battery 2 is found first: it is the first one held, so it speaks, and it sends its own event.
    auto* second = r.Item<Batteries>("Battery2");
    // Id 2 with a count of 0 keeps the two apart: speech follows the count, which becomes 1, while
    // the event follows the id.
    second->id = 2;
    second->PickBatteries();
    EXPECT_EQ(Prefs::SAVE_DRONECONTROL, 1);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(r.Heard("PickKey"));
    EXPECT_TRUE(VoicePlaying(r));
    EXPECT_EQ(Prefs::FB_PICKUP_BATTERY_2, 1);
    EXPECT_EQ(Prefs::FB_PICKUP_BATTERY_1, 0);
    EXPECT_FALSE(panel->activeSelf());

    auto* first = r.Item<Batteries>("Battery1");
    first->id = 1;
    first->PickBatteries();
    EXPECT_EQ(Prefs::SAVE_DRONECONTROL, 2);
    EXPECT_EQ(Prefs::FB_PICKUP_BATTERY_1, 1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Prefs::SAVE_DRONECONTROLFIRST, 1);
    EXPECT_TRUE(r.hud->drone.btnChangeCamDrone->activeSelf());  // two batteries bring the drone buttons
    EXPECT_FALSE(r.RewardsShown());

    // A later run: the panel and the first line have been seen.
    panel->SetActive(false);
    // No rig time has passed since the first pick-up, so its voice may still be on and would be
    // mistaken for a new one below.
    r.am->StopAllSoundSpeech();
    // Just the count goes back to 0. SAVE_DRONECONTROLFIRST stays 1, and that is what keeps the
    // voice and the panel away this time.
    Prefs::SAVE_DRONECONTROL = 0;
    r.Item<Batteries>("Again1")->PickBatteries();
    EXPECT_FALSE(VoicePlaying(r));
    r.Item<Batteries>("Again2")->PickBatteries();
    EXPECT_FALSE(panel->activeSelf());
}

TEST(Batteries, DueOffersNameTheBatteryWithoutAnItemName) {
    ItemRig r("battery-offers");
    GameObject* panel = r.Obj("PanelDrone", r.hud->gameObject(), false);
    r.hud->drone.panelDrone = panel;
    r.OffersDue(true);
    Prefs::SAVE_DRONECONTROL = 0;
    Prefs::SAVE_DRONECONTROLFIRST = 0;
    // Neither id nor nameReward is set, so the offer names can come only from the count: the first
    // pick-up gives Battery1, the second Battery2.
    r.Item<Batteries>("B1")->PickBatteries();
    EXPECT_TRUE(r.RewardsShown());
    EXPECT_EQ(r.rewards->namePop, "Battery1");
    r.CloseRewards();
    r.Item<Batteries>("B2")->PickBatteries();
    EXPECT_EQ(r.rewards->namePop, "Battery2");
    // The offer takes the panel's place.
    EXPECT_FALSE(panel->activeSelf());
    // The flag stays 0 because the panel was not shown, so it does not count as seen.
    EXPECT_EQ(Prefs::SAVE_DRONECONTROLFIRST, 0);
}

TEST(StickKangaru, TakingItPushesThePanelsApartAndTheHolderNeedsIt) {
    ItemRig r("stick");
    r.OffersDue(false);
    GameObject* kangaroo = r.Flag("Kangaroo", false);
    auto* stick = r.Item<StickKangaru>("Stick");
    MeshRenderer* model = r.Indicator("StickModel");
    stick->changeColorElevator = model;
    stick->kangaroo = kangaroo;
    stick->typeItem = TypeItem::STICKKANGARU;
    stick->nameReward = "Stick";
    for (int i = 0; i < 4; ++i) stick->doorSlide.push_back(r.Leaf("Panel" + std::to_string(i), {0, 0, 1}));
    Prefs::FB_CLICK_STICK_KANGAROO = 0;

    stick->PickStickKangaruMap1();
    EXPECT_FALSE(stick->boxCollider->enabled());
    EXPECT_FALSE(model->enabled());
    EXPECT_TRUE(r.Heard("OpenDoor"));
    EXPECT_EQ(Prefs::FB_CLICK_STICK_KANGAROO, 1);
    // Panels start at z = 1 and distanceMove is left at its default, so even indexes end at 1 +
    // 3.284 = 4.284 and odd ones at 1 - 3.284 = -2.284.
    r.Seconds(1.6f);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(stick->doorSlide[i]->localPosition().z, i % 2 == 0 ? 1 + 3.284f : 1 - 3.284f, 1e-3f) << i;

    // Back with the map: the stick is gone, so the kangaroo is out.
    stick->gameObject()->SetActive(false);
    stick->gameObject()->SetActive(true);
    EXPECT_TRUE(kangaroo->activeSelf());

    // The holder: empty-handed it refuses, but the offer is made first either way.
    auto* holder = r.Item<StickKangaru>("Holder");
    MeshRenderer* shown = r.Indicator("HolderStick");
    shown->SetEnabled(false);
    holder->changeColorElevator = shown;
    holder->typeItem = TypeItem::STICKKANGARU;
    holder->nameReward = "Stick";
    GameObject* lever = r.Flag("Lever", false);
    holder->setActiveConditionTrue = {lever};
    // The holder reads its stick from slot 2, written here as a bare number; reordering the item
    // table would break this setup.
    r.gc->theNumberOfItems[2] = {"stick", 0, 1, nullptr};
    r.OffersDue(true);
    // Clears earlier effects, so a refusal sound heard next must come from the holder.
    r.StopAllEffects();
    holder->RealeaseStickKangaroo();
    EXPECT_TRUE(r.Heard("NotOpenDoorKey"));
    EXPECT_TRUE(r.RewardsShown());
    EXPECT_FALSE(lever->activeSelf());

    r.CloseRewards();
    r.gc->theNumberOfItems[2].number = 1;
    holder->RealeaseStickKangaroo();
    EXPECT_EQ(r.gc->theNumberOfItems[2].number, 0);
    EXPECT_EQ(r.gc->theNumberOfItems[2].quantityToReach, 0);
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(holder->boxCollider->enabled());
    EXPECT_TRUE(lever->activeSelf());
}

TEST(Egg, UseOpensTheShellsLikeADoorAndSandbagsHangStraight) {
    ItemRig r("egg");
    auto* egg = r.Item<Egg>("Egg");
    Transform* top = r.Leaf("Top", {0, 0, 0});
    Transform* bottom = r.Leaf("Bottom", {0, 0, 0});
    GameObject* key = r.Flag("Key", false);
    // Two leaves move in opposite directions, the first towards minus x and the second towards
    // plus x, each by distanceMove.
    egg->animMove = {top, bottom};
    egg->movePosition = MovePosition::MOVEX;
    egg->distanceMove = 0.25f;
    egg->setActiveConditionTrue = {key};
    egg->MoveDoor();
    EXPECT_TRUE(key->activeSelf());
    EXPECT_EQ(egg->gameObject()->tag(), "Untagged");
    r.Seconds(3.1f);
    ExpectNear(top->localPosition(), {-0.25f, 0, 0});
    ExpectNear(bottom->localPosition(), {0.25f, 0, 0});

    GameObject* bag = r.Obj("Bag");
    bag->AddComponent<SetSandbag>();
    r.w().FinishConstruction(bag);
    // The tilt is set after construction, so the zero angles checked below can come only from the
    // switch off and on again.
    bag->transform()->SetLocalEulerAngles({20, 40, 10});
    bag->SetActive(false);
    bag->SetActive(true);
    ExpectNear(bag->transform()->localEulerAngles(), {0, 0, 0});
}
