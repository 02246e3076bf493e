#pragma once
// The trolley's batteries and the slot on its cab. Picking a battery up may
// wake the kangaroo with a short look at its den; loading the slot shows one
// more battery model, and the load that fills the trolley sends every train
// off at full speed.
#include <vector>

#include "game/items/Items.h"

namespace game {

class ControlTrain;
struct TheNumberOfItems;

class BatteriesTrolley : public Items {
public:
    std::vector<Ref<GameObject>> batterTrolley;    // slot: the models shown one by one
    std::vector<Ref<ControlTrain>> controlTrains;  // slot: started when the trolley is full
    Ref<GameObject> cam;                           // pick-up: the look at the den
    Ref<GameObject> kangaroo;
    Ref<Transform> posKangaroo;  // slot: where the kangaroo comes in
    int count = 0;               // slot: next model to show
    bool baterFirst = false;     // slot: offer the reward on the first load rather than the last

    void CanShowPopupRewards(const std::string& name) override;
    void PickBatteriesTrolley() override;
    void RealeaseBatteriesTrolley() override;

private:
    bool SlotOffersReward(const TheNumberOfItems& counter) const;
    void ShowNextModel();
    void StartTrains();
};

}  // namespace game
