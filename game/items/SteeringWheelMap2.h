#pragma once
// One wheel of the train's ring. Turning the armed wheel speeds every train up
// by one share of its maximum and arms the next wheel; the last wheel re-arms
// the first, so the ring can go round again while the trains run down.
#include <vector>

#include "game/items/Items.h"

namespace game {

class ControlTrain;

class SteeringWheelMap2 : public Items {
public:
    std::vector<Ref<ControlTrain>> controlTrains;
    std::vector<Ref<SteeringWheelMap2>> btnCircle;  // the whole ring, first wheel first
    Ref<GameObject> btnNext;                        // unset on the last wheel
    Ref<Transform> steeringWheel;                   // the wheel model
    Ref<GameObject> kangaroo;
    Ref<Transform> posKangaroo;
    int count = 0;  // not read

    void SterWheelMap2() override;

    void SteeringWheel();
    void ActiveSteeringW();

private:
    void AfterTurn();
    void RearmRing();
};

}  // namespace game
