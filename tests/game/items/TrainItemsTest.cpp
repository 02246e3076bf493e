// The items that drive the trains: the ring of steering wheels and the
// trolley's batteries with the slot on its cab.
#include <gtest/gtest.h>

#include "../minigames/TrainRig.h"
#include "engine/camera/CameraBrain.h"
#include "game/enemies/KangarooMap2Movement.h"
#include "game/items/BatteriesTrolley.h"
#include "game/items/SteeringWheelMap2.h"

using namespace playtest;

namespace {

// A train rig with a trolley of top speed 1.5 and an enemy train of top speed 3.0, both standing
// still. The tops differ so that a boost given as a share of each train's own maximum shows up as
// two different numbers. The camera brain is there for the tests that read its blend time.
struct DriveRig : TrainRig {
    IndicatorTextures tex;
    ControlTrain* trolley = nullptr;
    ControlTrain* enemy = nullptr;
    PlayerMovement* pm = nullptr;

    explicit DriveRig(const std::string& name) : TrainRig(name) {
        trolley = Train("Trolley", 1, 0.0f, 1.5f);
        enemy = Train("Enemy", 1, 0.0f, 3.0f);
        pm = Pawn({0, 0, 0});
        GameObject* go = Obj("Brain");
        gc->cameraBrain = go->AddComponent<CameraBrain>();
        world->FinishConstruction(go);
    }
    // Builds n wheels that all drive both trains. Only the first starts usable, with the Items
    // tag, and the last one has no btnNext, which marks the end of the ring.
    std::vector<SteeringWheelMap2*> Ring(int n) {
        std::vector<SteeringWheelMap2*> ring;
        for (int i = 0; i < n; ++i) {
            auto* w = Item<SteeringWheelMap2>("W" + std::to_string(i + 1));
            Wire(*w, Indicator("W" + std::to_string(i + 1) + "Lamp"), tex);
            w->steeringWheel = Leaf("W" + std::to_string(i + 1) + "Model", {});
            w->controlTrains = {trolley, enemy};
            w->gameObject()->SetTag(i == 0 ? "Items" : "Untagged");
            ring.push_back(w);
        }
        // A second pass is needed because each wheel's btnCircle lists the whole ring, itself
        // included, and btnNext points ahead to a wheel that did not exist yet in the first pass.
        for (int i = 0; i < n; ++i) {
            for (auto* w : ring) ring[i]->btnCircle.push_back(w);
            if (i + 1 < n) ring[i]->btnNext = ring[i + 1]->gameObject();
        }
        return ring;
    }
    // The view counts as taken while the player's own camera target is switched off.
    bool ViewTaken() const { return !pm->setCamControl->camTarget->gameObject()->activeSelf(); }
};

}  // namespace

// The share is the top speed divided by the number of wheels: with three of them a turn adds 1.5 /
// 3 = 0.5 to the trolley and 3.0 / 3 = 1.0 to the enemy train.
TEST(SteeringWheelMap2, EachTurnAddsAShareOfTopSpeedAndArmsTheNextWheelRoundTheRing) {
    DriveRig r("ring");
    auto ring = r.Ring(3);
    ring[0]->SterWheelMap2();
    EXPECT_FLOAT_EQ(r.trolley->speedMove, 0.5f) << "a third of each train's own maximum";
    EXPECT_FLOAT_EQ(r.enemy->speedMove, 1.0f);
    EXPECT_EQ(r.pm->jumpHeight, 0.0f) << "no jumping off a running train";
    EXPECT_TRUE(r.Heard("ClickButton3D"));
    EXPECT_TRUE(r.Heard("StreeringWheel"));
    EXPECT_TRUE(r.RunSoundSourcePlaying());
    EXPECT_EQ(ring[0]->gameObject()->tag(), "Untagged");
    EXPECT_EQ(Slot(ring[0]->changeColorElevator.get(), 0), r.tex.green);
    EXPECT_EQ(ring[1]->gameObject()->tag(), "Untagged") << "the next wheel waits for the turn to finish";
    // Just over a second covers the whole turn, at whose end the wheel's sound stops and the next
    // wheel is armed.
    r.Seconds(1.05f);
    EXPECT_FALSE(r.Heard("StreeringWheel"));
    EXPECT_EQ(ring[1]->gameObject()->tag(), "Items");
    EXPECT_EQ(Slot(ring[1]->changeColorElevator.get(), 0), r.tex.red);

    const float before = r.trolley->speedMove;  // run down a little meanwhile
    // Both wheels are turned with no time passing in between, so no run-down can enter the sum and
    // the gain is exactly 0.5 + 0.5 = 1.0. The second call also shows that the method itself does
    // not ask for the Items tag.
    ring[1]->SterWheelMap2();
    ring[2]->SterWheelMap2();
    EXPECT_FLOAT_EQ(r.trolley->speedMove, before + 1.0f);
    r.Seconds(1.05f);
    for (auto* w : {ring[1], ring[2]}) {
        EXPECT_EQ(w->gameObject()->tag(), "Untagged");
        EXPECT_EQ(Slot(w->changeColorElevator.get(), 0), r.tex.black) << "the last wheel blacks the ring out";
    }
    EXPECT_EQ(ring[0]->gameObject()->tag(), "Items") << "and re-arms the first";
    EXPECT_EQ(Slot(ring[0]->changeColorElevator.get(), 0), r.tex.red);
    // One more share of 0.5 would carry the trolley past 1.5, so exact equality with the maximum
    // needs the cap.
    ring[0]->SterWheelMap2();
    EXPECT_FLOAT_EQ(r.trolley->speedMove, 1.5f) << "never above the maximum";
    EXPECT_FLOAT_EQ(r.enemy->speedMove, 3.0f);
}

TEST(SteeringWheelMap2, AfterTheStationTurnsStillBoostButArmNothingAndBringTheKangarooBack) {
    DriveRig r("station");
    auto ring = r.Ring(2);
    GameObject* kangaroo = r.Flag("Kangaroo", false);
    ring[0]->kangaroo = kangaroo;
    ring[0]->posKangaroo = r.Leaf("KangarooSpot", {-4, 0, -4});
    // With this flag set a turn still boosts the trains but no longer arms the next wheel. The
    // flag alone does not bring the kangaroo back: that happens only after vtSpawnAgain is set to
    // 1 further down.
    r.trolley->canChangeColorBtn = true;
    ring[0]->SterWheelMap2();
    EXPECT_FALSE(kangaroo->activeSelf()) << "before the station the kangaroo is left alone";
    r.Seconds(1.05f);
    EXPECT_EQ(ring[1]->gameObject()->tag(), "Untagged");
    // Two wheels give a share of 1.5 / 2 = 0.75. The run-down takes 5 percent of the maximum each
    // second, so 1.05 s costs about 0.079 and leaves about 0.671.
    EXPECT_NEAR(r.trolley->speedMove, 0.75f - 1.5f * 0.05f * 1.05f, 0.01f) << "half the maximum, running down";

    // The hunter went where it last was (beside the ride): brought back, it
    // starts from the kangaroo's spot, not from there.
    GameObject* hunter = r.Obj("Hunter", kangaroo);
    hunter->AddComponent<KangarooMap2Movement>();
    r.world->FinishConstruction(hunter);
    hunter->transform()->SetPosition({6, 0, 9});
    r.gc->vtSpawnAgain = 1;
    ring[0]->SterWheelMap2();
    EXPECT_TRUE(kangaroo->activeSelf());
    ExpectNear(kangaroo->transform()->position(), {-4, 0, -4});
    // The hunter is a child of the kangaroo, so moving the parent alone would carry it along at
    // its old offset. Landing exactly on the spot shows that its own position is reset too.
    ExpectNear(hunter->transform()->position(), {-4, 0, -4});
}

TEST(BatteriesTrolley, PickingTheFirstBatteryWakesTheKangarooWithALookAtItsDen) {
    DriveRig r("pick");
    r.OffersDue(true);
    auto* battery = r.Item<BatteriesTrolley>("BatteryA");
    battery->typeItem = TypeItem::BATTERIESTROLLEY;
    battery->nameReward = "TrolleyBatteries";
    GameObject* kangaroo = r.Flag("Kangaroo", false);
    GameObject* cam = r.Flag("DenCam", false);
    battery->kangaroo = kangaroo;
    battery->cam = cam;
    // Entry 3 holds the batteries: number is how many are held and quantityToReach how many are
    // still to be placed. It is taken by reference so that later changes reach the game
    // controller. The test fills it by hand because the pick is called without going through the
    // selection.
    auto& counter = r.gc->theNumberOfItems[3];
    counter = {"batteries", 1, 2, nullptr};  // as the selection leaves it after counting

    battery->PickBatteriesTrolley();
    EXPECT_TRUE(r.RewardsShown()) << "one held, two to place";
    r.CloseRewards();  // the offer holds the game still while it is up
    EXPECT_FALSE(battery->gameObject()->activeSelf());
    EXPECT_TRUE(kangaroo->activeSelf());
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_TRUE(r.ViewTaken());
    EXPECT_FLOAT_EQ(r.gc->cameraBrain->defaultBlendTime, 0.5f);
    // This wait and the next bracket the end of the look between 1.45 and 1.55 s. The blend time
    // has to be back at 0 half a second after that.
    r.Seconds(1.45f);
    EXPECT_TRUE(cam->activeSelf());
    r.Seconds(0.1f);
    EXPECT_FALSE(cam->activeSelf()) << "the look lasts timeMove, though the battery is gone";
    EXPECT_FALSE(r.ViewTaken());
    r.Seconds(0.5f);
    EXPECT_FLOAT_EQ(r.gc->cameraBrain->defaultBlendTime, 0.0f);

    auto* second = r.Item<BatteriesTrolley>("BatteryB");
    second->typeItem = TypeItem::BATTERIESTROLLEY;
    second->nameReward = "TrolleyBatteries";
    second->kangaroo = kangaroo;
    second->cam = cam;
    // Two are now held for two places, where the first pick had one held for two, and this time no
    // offer comes.
    counter.number = 2;
    second->PickBatteriesTrolley();
    EXPECT_FALSE(r.RewardsShown());
    EXPECT_FALSE(cam->activeSelf()) << "the kangaroo is already out";
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST(BatteriesTrolley, TheSlotRefusesEmptyHandsShowsEachLoadAndTheLastSendsTheTrainsOff) {
    DriveRig r("slot");
    auto ring = r.Ring(3);
    // Ring leaves its first wheel armed. The tag is cleared here so that finding Items on it at
    // the end can only be the slot's doing.
    ring[0]->gameObject()->SetTag("Untagged");
    auto* slot = r.Item<BatteriesTrolley>("Slot");
    slot->typeItem = TypeItem::BATTERIESTROLLEY;
    slot->controlTrains = {r.trolley, r.enemy};
    slot->batterTrolley = {r.Flag("Model1", false), r.Flag("Model2", false)};
    slot->setActiveConditionTrue = {ring[0]->gameObject()};
    GameObject* kangaroo = r.Flag("Kangaroo", false);
    slot->kangaroo = kangaroo;
    slot->posKangaroo = r.Leaf("Spot", {-4, 0, -4});
    // The flag keeps wheels from arming one another, so the slot has to clear it when it starts
    // the trains. Setting it first gives the later check something to prove.
    r.trolley->canChangeColorBtn = true;
    auto& counter = r.gc->theNumberOfItems[3];
    counter = {"batteries", 0, 2, nullptr};

    slot->RealeaseBatteriesTrolley();
    EXPECT_TRUE(r.Heard("NotOpenDoorKey"));
    EXPECT_EQ(counter.quantityToReach, 2);
    EXPECT_FALSE(kangaroo->activeSelf());

    // Each load takes one battery from the hand and one from the places left: 2 and 2 become 1 and
    // 1, and the models light up in list order, one per load.
    counter.number = 2;
    slot->RealeaseBatteriesTrolley();
    EXPECT_TRUE(r.Heard("ReleaseBatteriesTrolley"));
    EXPECT_EQ(counter.number, 1);
    EXPECT_EQ(counter.quantityToReach, 1);
    EXPECT_TRUE(slot->batterTrolley[0]->activeSelf());
    EXPECT_FALSE(slot->batterTrolley[1]->activeSelf());
    EXPECT_TRUE(kangaroo->activeSelf());
    ExpectNear(kangaroo->transform()->position(), {-4, 0, -4});
    EXPECT_EQ(r.trolley->speedMove, 0.0f) << "one battery does not start the trolley";
    EXPECT_TRUE(slot->boxCollider->enabled());

    // The last load puts both trains at their full speed at once, with no share per battery.
    slot->RealeaseBatteriesTrolley();
    EXPECT_TRUE(slot->batterTrolley[1]->activeSelf());
    EXPECT_EQ(slot->count, 0);
    EXPECT_FALSE(slot->boxCollider->enabled()) << "a full slot takes no more";
    EXPECT_FLOAT_EQ(r.trolley->speedMove, 1.5f);
    EXPECT_FLOAT_EQ(r.enemy->speedMove, 3.0f);
    EXPECT_EQ(r.pm->jumpHeight, 0.0f);
    EXPECT_FALSE(r.trolley->canChangeColorBtn);
    EXPECT_TRUE(r.Heard("TrainStart"));
    EXPECT_TRUE(r.RunSoundSourcePlaying());
    EXPECT_EQ(ring[0]->gameObject()->tag(), "Items") << "the first wheel is armed";
    EXPECT_EQ(Slot(ring[0]->changeColorElevator.get(), 0), r.tex.red);
}

TEST(BatteriesTrolley, TheSlotOffersItsRewardOnTheLastLoadOrWithBaterFirstOnTheFirst) {
    // The counts held and toPlace are those before the load. Without baterFirst the offer comes
    // when one is left to place, not two. With it the offer comes at two left to place with one or
    // two held, but not with three held, nor on the last load.
    struct Case {
        bool baterFirst;
        int held, toPlace;
        bool offered;
    };
    const std::vector<Case> cases = {{false, 2, 2, false}, {false, 1, 1, true}, {true, 2, 2, true},
                                     {true, 1, 2, true},   {true, 3, 2, false}, {true, 1, 1, false}};
    for (const Case& c : cases) {
        // A fresh rig for each case keeps a popup or counter from leaking into the next. The slot
        // is given no trains or wheels here, so even a last load has to manage without them.
        DriveRig r("offer");
        r.OffersDue(true);
        auto* slot = r.Item<BatteriesTrolley>("Slot");
        slot->typeItem = TypeItem::BATTERIESTROLLEY;
        slot->nameReward = "Trolley";
        slot->baterFirst = c.baterFirst;
        slot->batterTrolley = {r.Flag("Model1", false), r.Flag("Model2", false)};
        r.gc->theNumberOfItems[3] = {"batteries", c.held, c.toPlace, nullptr};
        slot->RealeaseBatteriesTrolley();
        EXPECT_EQ(r.RewardsShown(), c.offered)
            << "baterFirst " << c.baterFirst << ", held " << c.held << ", to place " << c.toPlace;
    }
}
