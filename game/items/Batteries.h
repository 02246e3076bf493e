#pragma once
// A drone battery (id 1 or 2). The second one picked brings the drone's
// buttons; the first and second each may offer a reward, and the first run
// through tells the player what the batteries are for.
#include "game/items/Items.h"

namespace game {

class Batteries : public Items {
public:
    void CanShowPopupRewards(const std::string& name) override;
    void PickBatteries() override;

private:
    void FirstBattery();
    void SecondBattery();
};

}  // namespace game
