#pragma once
// The pump room's valve wheel, worked through the on-screen wheel. The first
// full turn starts draining the water columns, every further full turn drains
// faster and turning back slows it; the draining goes on after the player
// leaves the wheel. When the deciding column is empty the valve switch goes
// dark and the pump button becomes usable.
#include <vector>

#include "game/items/Items.h"

namespace game {

class ButtonDoor;

class SteeringWheelMap4 : public Items {
public:
    Ref<GameObject> cam;  // the valve close-up
    bool canReduceWater = false;
    float speedWater = 0.0f;  // whole steps; one step drains 0.01 of a column's scale per second
    Ref<ButtonDoor> m_steeringWheelWipers;
    Ref<ButtonDoor> m_btnWipers;
    std::vector<Ref<Transform>> m_arrWaterLevel;  // every column that drains
    Ref<Transform> m_waterLevel;                  // the column whose emptiness ends the puzzle

    void FixedUpdate() override;

    void ReleaseItems() override;
    void CanShowPopupRewards(const std::string& name) override;

    // One drag step of the on-screen wheel: its accumulated angle in degrees
    // and whether the finger is on the wheel's right half.
    void CheckSpeedWater(float _wheelAngle, bool _positiveValue);
    void ReduceWaterLevel();

private:
    void HearDraining(bool on);
    void WaterGone();
};

}  // namespace game
