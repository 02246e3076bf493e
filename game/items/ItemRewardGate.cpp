// The reward offer of an item and the gate most kinds put in front of it.
#include "game/items/Items.h"

#include "game/ui/RewardOffer.h"

namespace game {

bool RewardGateOpen(const std::string& nameReward) { return !nameReward.empty() && RewardOfferDue(); }

void Items::CanShowPopupRewards(const std::string& name) { ShowItemRewards(name); }

void Items::GatedPopupRewards(const std::string& name) {
    if (RewardGateOpen(nameReward)) Items::CanShowPopupRewards(name);
}

}  // namespace game
