#pragma once
// The hammer in the pump room's vault. It is picked up like a counted item
// and never used up: the test tubes ask only whether one is held.
#include "game/items/Items.h"

namespace game {

// The hammers' counter: the test tubes read it, the HUD shows it.
inline constexpr int kHammerCounter = 5;

class Hammer : public Items {
public:
    void PickItems() override;
    void CanShowPopupRewards(const std::string& name) override;
};

// How many hammers the player holds (0 outside a run).
int HammersHeld();

}  // namespace game
