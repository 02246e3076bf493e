#pragma once
// The one gate every reward offer passes, and the offer itself. Offers share
// their pacing with the interstitials: one is due only once the in-game ad
// countdown has run out, and only while the device is online.
#include <string>

namespace game {

// The in-game ad countdown has run out (interstitials wait for it too).
bool AdCountdownOver();
// The countdown has run out and the device can reach the network.
bool RewardOfferDue();
// Names the offer on the item rewards popup and shows it.
void ShowItemRewards(const std::string& name);

}  // namespace game
