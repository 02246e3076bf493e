/*
 * Decides when an offer may appear and opens the rewards popup under a given name.
 */
#include "game/ui/RewardOffer.h"

#include "game/services/ManagerAds.h"
#include "game/ui/ItemRewardsPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/ScreenSteps.h"

namespace game {

bool AdCountdownOver() { return ManagerAds::ins && ManagerAds::ins->timeShowAdsInGame <= 0.0f; }

bool RewardOfferDue() { return AdCountdownOver() && IsOnline(); }

void ShowItemRewards(const std::string& name) {
    PopupManager* popups = PopupManager::ins;
    if (!popups) return;
    // Set before showing, so the name is in place when the popup turns on.
    if (popups->itemRewardsPopup) popups->itemRewardsPopup->namePop = name;
    popups->ShowPopup(PopupUI::ItemRewards);
}

}  // namespace game
