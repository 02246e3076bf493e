/*
 * Handles both ends of the battery errand with one component: picking a battery up and loading it
 * into the slot. Both read the shared counter for this item type, where number is what the player
 * holds and quantityToReach is what the slot still needs. Each load lowers both and shows a model,
 * and the load that brings quantityToReach to zero starts the trains.
 */
#include "game/items/BatteriesTrolley.h"

#include "engine/physics/BoxCollider.h"
#include "game/enemies/KangarooSupport.h"
#include "game/flow/FlowRecords.h"
#include "game/flow/GameController.h"
#include "game/flow/ObjectLists.h"
#include "game/items/ItemSupport.h"
#include "game/minigames/ControlTrain.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/GamePlayUI.h"

namespace game {

namespace {

constexpr float kCutBlend = 0.5f;
constexpr size_t kIndicatorSlot = 0;

// The look at the den. It runs on the game controller: the battery switches
// itself off straight after the pick-up, which would end a sequence of its own.
Sequence IeRevealKangaroo(Ref<GameObject> cam, float hold) {
    SetActiveIfSet(cam, true);
    SetBlendTime(kCutBlend);
    PlayerCamTarget(false);
    co_await WaitSeconds{hold};
    SetActiveIfSet(cam, false);
    PlayerCamTarget(true);
    // The blend time has to stay set until the camera has travelled back; resetting it together
    // with the switch would turn the return into a hard cut.
    co_await WaitSeconds{kCutBlend};
    SetBlendTime(0.0f);
}

}  // namespace

void BatteriesTrolley::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }

void BatteriesTrolley::PickBatteriesTrolley() {
    const TheNumberOfItems* counter = Counter(static_cast<int>(typeItem));
    // Offers the reward while exactly one battery is held and two are still to be loaded.
    if (counter && counter->number == 1 && counter->quantityToReach == 2) CanShowPopupRewards(nameReward);
    // The look at the den plays only if the kangaroo is still off, so a later pick-up with it
    // awake skips the scene.
    if (kangaroo && !kangaroo->activeSelf()) {
        kangaroo->SetActive(true);
        if (GameController::ins) GameController::ins->StartCoroutine(IeRevealKangaroo(cam, timeMove));
    }
    gameObject()->SetActive(false);
}

// Expects the counter as it stands before the load. With two needed, baterFirst makes the offer at
// quantityToReach 2, the first load; otherwise it comes at 1, the last.
bool BatteriesTrolley::SlotOffersReward(const TheNumberOfItems& counter) const {
    if (!baterFirst) return counter.quantityToReach == 1;
    return (counter.number == 1 || counter.number == 2) && counter.quantityToReach == 2;
}

void BatteriesTrolley::RealeaseBatteriesTrolley() {
    TheNumberOfItems* counter = Counter(static_cast<int>(typeItem));
    if (!counter || counter->number <= 0) {
        PlaySound("NotOpenDoorKey");
        return;
    }
    // Must run before the two decrements below, or the offer would be judged one load too late.
    if (SlotOffersReward(*counter)) CanShowPopupRewards(nameReward);
    counter->number -= 1;
    if (GamePlayUI* hud = Hud()) hud->UpdateItemRight0s(static_cast<int>(typeItem));
    counter->quantityToReach -= 1;
    PlaySound("ReleaseBatteriesTrolley");
    ShowNextModel();
    if (kangaroo && !kangaroo->activeSelf()) kangaroo::ReturnAt(kangaroo.get(), posKangaroo.get());
    // With two needed, the first load leaves 1 and returns here; the second leaves 0 and goes on
    // to start the trains.
    if (counter->quantityToReach > 0) return;
    StartTrains();
}

// When every model shows, the slot is full and takes no more.
void BatteriesTrolley::ShowNextModel() {
    // count is the index of the next model. With two models, the first load shows 0 and leaves
    // count at 1; the second shows 1, sets count back to 0 and switches the collider off.
    if (auto* model = EntryAt(batterTrolley, count)) SetActiveIfSet(*model, true);
    count += 1;
    if (count < static_cast<int>(batterTrolley.size())) return;
    count = 0;
    if (boxCollider) boxCollider->SetEnabled(false);
}

void BatteriesTrolley::StartTrains() {
    GameController* gc = GameController::ins;
    // Nobody jumps off a running train.
    if (gc && gc->playerMovement) gc->playerMovement->jumpHeight = 0.0f;
    if (!controlTrains.empty() && controlTrains[0]) controlTrains[0]->canChangeColorBtn = false;
    PlaySound("TrainNormalRun");
    PlaySound("TrainStart");
    if (!setActiveConditionTrue.empty()) {
        SetActiveAll(setActiveConditionTrue, true);
        // Only the first object of the list gets the item tag and, if it is an item, its indicator
        // set to the red texture; the others are just switched on.
        if (GameObject* first = setActiveConditionTrue[0].get()) {
            if (Items* item = first->GetComponent<Items>())
                SetIndicator(item->changeColorElevator.get(), kIndicatorSlot, item->textureRed);
            first->SetTag(kItemsTag);
        }
    }
    for (const auto& train : controlTrains)
        if (train) train->speedMove = train->maxSpeed;
}

void RegisterBatteriesTrolley(Registry& r) {
    r.Component<BatteriesTrolley>("BatteriesTrolley")
        .Base<Items>()
        .Field("batterTrolley", &BatteriesTrolley::batterTrolley)
        .Field("controlTrains", &BatteriesTrolley::controlTrains)
        .Field("cam", &BatteriesTrolley::cam)
        .Field("kangaroo", &BatteriesTrolley::kangaroo)
        .Field("posKangaroo", &BatteriesTrolley::posKangaroo)
        .Field("count", &BatteriesTrolley::count)
        .Field("baterFirst", &BatteriesTrolley::baterFirst);
}

}  // namespace game
