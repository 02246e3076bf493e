/*
 * Pins down the behaviour shared by item kinds: opening doors, turning leaves, switching
 * indicators, blinking and offering rewards. Door tests call MoveDoor once and then advance rig
 * time in steps chosen to fall on either side of each delay. A door's shape comes from its fields,
 * with animMove giving the leaves, movePosition the axis or mode and distanceMove the amount.
 * Tests that leave distanceMove alone expect the default travel of 3.284.
 */
#include <gtest/gtest.h>

#include "ItemRig.h"
#include "engine/anim/Animator.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/Items.h"

using namespace playtest;

namespace {

// The gate most item kinds put in front of the offer.
class GatedItem : public Items {
public:
    // The base class offers without any check, so a kind that wants the gate has to override this
    // and route the call through it.
    void CanShowPopupRewards(const std::string& name) override { GatedPopupRewards(name); }
};

}  // namespace

// The state changes come at once and the rest follows a schedule: sound at 0.5 s, leaves still at
// 1.45 s, slide finished by 3.05 s. Sampling times add up, so changing one Seconds call shifts the
// checks after it.
TEST(Items, TwoLeafSlidingDoorOpensOnItsTimetable) {
    ItemRig r("two-leaf");
    Items* door = r.Item("Door");
    Transform* left = r.Leaf("Left", {0, 0, 0});
    Transform* right = r.Leaf("Right", {1, 0, 0});
    Animator* animator = r.DoorAnimator("DoorAnim");
    GameObject* off = r.Flag("Off", true);
    GameObject* on = r.Flag("On", false);
    door->animMove = {left, right};
    door->movePosition = MovePosition::MOVEX;
    door->animatorDoor = animator;
    door->setActiveConditionFalse = {off};
    door->setActiveConditionTrue = {on};

    door->MoveDoor();
    EXPECT_TRUE(door->canPickUp);
    EXPECT_EQ(door->gameObject()->tag(), "Untagged");
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(on->activeSelf());

    r.Seconds(0.4f);
    EXPECT_FALSE(r.Playing("OpenDoor"));
    r.Seconds(0.15f);
    EXPECT_TRUE(r.Playing("OpenDoor"));  // 0.5 s after the use
    r.Seconds(0.9f);                     // 1.45 s: not moving yet
    ExpectNear(left->localPosition(), {0, 0, 0});
    ExpectNear(right->localPosition(), {1, 0, 0});
    // 1.45 + 0.8 = 2.25 s, when the left leaf is clearly on its way but the animator must still be
    // off, or it could fight the slide over the same leaf.
    r.Seconds(0.8f);  // halfway through the slide
    EXPECT_LT(left->localPosition().x, -0.1f);
    EXPECT_FALSE(animator->enabled());
    r.Seconds(0.8f);  // 3.05 s: both leaves arrived
    // The first leaf goes to 0 - 3.284 and the second to 1 + 3.284 = 4.284, so travel is measured
    // from where a leaf stood.
    ExpectNear(left->localPosition(), {-3.284f, 0, 0});
    ExpectNear(right->localPosition(), {1 + 3.284f, 0, 0});
    EXPECT_TRUE(animator->enabled());  // at once with two leaves
}

TEST(Items, SingleLeafEnablesItsAnimatorAfterAPause) {
    ItemRig r("one-leaf");
    Items* door = r.Item("Door");
    Transform* leaf = r.Leaf("Leaf", {0, 2, 0});
    Animator* animator = r.DoorAnimator("DoorAnim");
    door->animMove = {leaf};
    door->movePosition = MovePosition::MOVEY;
    door->animatorDoor = animator;
    door->MoveDoor();
    r.Seconds(3.1f);
    // A lone leaf moves in the negative direction, like the first of a pair: 2 - 3.284 = -1.284.
    ExpectNear(leaf->localPosition(), {0, 2 - 3.284f, 0});
    // Here the animator waits after the slide: still off at 3.1 s, on by 3.6 s. With two leaves it
    // is already on at 3.05 s.
    EXPECT_FALSE(animator->enabled());
    r.Seconds(0.5f);
    EXPECT_TRUE(animator->enabled());
}

TEST(Items, DoorModesThatDoNotSlide) {
    for (MovePosition mode : {MovePosition::MOVEOBJ, MovePosition::NONE}) {
        ItemRig r("still");
        Items* door = r.Item("Door");
        Transform* leaf = r.Leaf("Leaf", {1, 1, 1});
        door->animMove = {leaf};
        door->movePosition = mode;
        door->MoveDoor();
        EXPECT_TRUE(door->canPickUp);
        r.Seconds(0.55f);
        EXPECT_TRUE(r.Playing("OpenDoor"));
        // Runs to 4.55 s, well past the end of a normal slide, so a late movement would be caught
        // too.
        r.Seconds(4.0f);
        ExpectNear(leaf->localPosition(), {1, 1, 1});
    }

    // A turn goes to the absolute angle, whatever the leaf's angle was.
    ItemRig r("turn");
    Items* door = r.Item("Door");
    Transform* leaf = r.Leaf("Leaf", {0, 0, 0});
    leaf->SetLocalEulerAngles({0, 30, 0});
    door->animMove = {leaf};
    door->movePosition = MovePosition::ROTATIONY;
    door->distanceMove = 90;
    door->MoveDoor();
    r.Seconds(3.2f);
    EXPECT_NEAR(leaf->localEulerAngles().y, 90.0f, 0.1f);
    // The second use separates an absolute target from a relative one. The leaf started at 30 and
    // went to 90, not 120, and now it must stay at 90 instead of reaching 180.
    door->MoveDoor();
    r.Seconds(3.2f);
    EXPECT_NEAR(leaf->localEulerAngles().y, 90.0f, 0.1f);
}

TEST(Items, RotationSequenceTurnsTwoLeavesApartAndSetActiveObjNeedsItsList) {
    ItemRig r("rotation");
    Items* gate = r.Item("Gate");
    Transform* a = r.Leaf("A", {});
    Transform* b = r.Leaf("B", {});
    GameObject* lamp = r.Flag("Lamp", false);
    gate->animMove = {a, b};
    gate->movePosition = MovePosition::ROTATIONY;
    gate->distanceMove = 60;
    gate->setActiveCondition = {lamp};
    gate->RotationObj();
    EXPECT_FALSE(gate->boxCollider->enabled());
    EXPECT_TRUE(lamp->activeSelf());
    r.Seconds(2.6f);
    EXPECT_NEAR(a->localEulerAngles().y, 60.0f, 0.1f);
    // The second leaf turns by -60, which reads back as 300 because angles are reported from 0 to
    // 360.
    EXPECT_NEAR(b->localEulerAngles().y, 300.0f, 0.1f);

    // Without a list the indicator stays as it was, but the collider still goes off.
    Items* plain = r.Item("Plain");
    GameObject* indicatorObj = r.Obj("Indicator");
    auto* indicator = indicatorObj->AddComponent<MeshRenderer>();
    r.w().FinishConstruction(indicatorObj);
    auto red = std::make_shared<Texture>();
    auto green = std::make_shared<Texture>();
    auto body = std::make_shared<Material>();
    auto lampMat = std::make_shared<Material>();
    lampMat->mainTexture = red;
    indicator->SetSharedMaterial(body);
    // The lamp material has to sit in slot 1, the slot whose texture SetActiveObj swaps; the body
    // takes slot 0.
    indicator->sharedMaterials.push_back(lampMat);
    plain->changeColorElevator = indicator;
    plain->textureGreen = green;
    plain->SetActiveObj();
    EXPECT_FALSE(plain->boxCollider->enabled());
    EXPECT_EQ(indicator->material(1)->mainTexture, red);
    // One entry in the list is enough to let the indicator turn green on the next call.
    plain->setActiveCondition = {r.Flag("Spare", false)};
    plain->SetActiveObj();
    EXPECT_EQ(indicator->material(1)->mainTexture, green);
    EXPECT_EQ(lampMat->mainTexture, red);  // the shared asset is left alone
}

TEST(Items, BlinkRisesFallsAndStops) {
    ItemRig r("blink");
    Items* item = r.Item("Glow");
    auto* glow = item->gameObject()->AddComponent<HighlightEffect>();
    item->highlightEffect = glow;
    item->ShowHighlightEffect();
    float peak = 0.0f;
    for (int i = 0; i < 120; ++i) {
        r.Frames(1);
        // The glow rises and falls, so its value after the loop says little; the highest value
        // seen is kept instead.
        peak = std::max(peak, glow->innerGlow);
    }
    EXPECT_GT(peak, 1.0f);
    // The rise may pass 1 by less than two frames' worth of time before it turns round.
    EXPECT_LT(peak, 1.0f + 2 * kFrame);
    item->StopHighlightEffect();
    const float held = glow->innerGlow;
    r.Frames(30);
    // Stopping freezes the glow at its current value and does not reset it.
    EXPECT_FLOAT_EQ(glow->innerGlow, held);
}

TEST(Items, GatedRewardOfferNeedsNameCountdownAndNetwork) {
    struct Case {
        const char* what;
        const char* nameReward;
        float countdown;
        bool offline;
        bool shown;
    };
    // The first case meets all conditions and each of the others breaks exactly one, so a failure
    // points to the condition at fault.
    const Case cases[] = {
        {"all three hold", "Key", 0.0f, false, true},
        {"no offer named", "", 0.0f, false, false},
        {"ad countdown still running", "Key", 5.0f, false, false},
        {"no network", "Key", 0.0f, true, false},
    };
    for (const Case& c : cases) {
        ItemRig r("gate", c.offline);
        auto* item = r.Item<GatedItem>("Reward");
        item->nameReward = c.nameReward;
        r.ads->timeShowAdsInGame = c.countdown;
        // The argument is "Key" even when nameReward is empty, which shows that the gate looks at
        // the item's own field and not at the name passed in.
        item->CanShowPopupRewards("Key");
        EXPECT_EQ(r.rewards->gameObject()->activeSelf(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_EQ(r.rewards->namePop, "Key");
        }
    }
    // The base offers without asking.
    ItemRig r("ungated");
    Items* plain = r.Item("Plain");
    r.ads->timeShowAdsInGame = 30.0f;
    plain->CanShowPopupRewards("Door");
    EXPECT_TRUE(r.rewards->gameObject()->activeSelf());
    EXPECT_EQ(r.rewards->namePop, "Door");
}
