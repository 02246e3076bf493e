#include "game/ui/RewardOffer.h"

#include "game/services/ManagerAds.h"
#include "game/ui/ItemRewardsPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/ScreenSupport.h"

namespace game {

bool RewardOfferDue() {
    if (!ManagerAds::ins || ManagerAds::ins->timeShowAdsInGame > 0.0f) return false;
    return IsOnline();
}

void ShowItemRewards(const std::string& name) {
    PopupManager* popups = PopupManager::ins;
    if (!popups) return;
    if (popups->itemRewardsPopup) popups->itemRewardsPopup->namePop = name;
    popups->ShowPopup(PopupUI::ItemRewards);
}

}  // namespace game
