#pragma once
// The reward offers: one panel per offer, chosen by name. While a panel is up
// the game stands still and its sounds are paused; watching the rewarded
// video grants the reward that belongs to the panel's place in the list,
// Continue closes it (with an interstitial once one is due).
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/ui/UIControl.h"

namespace game {

// One offer panel.
struct PopupRewards {
    std::string namePopup;
    int number = 0;  // the record's index, refreshed whenever the popup opens
    Ref<GameObject> popup;
};

class ItemRewardsPopup : public UIControl {
public:
    std::vector<Ref<GameObject>> numberPopup;  // not used
    std::vector<PopupRewards> popupRewards;    // each offer's panel sits at the index of its reward
    std::string namePop;                       // the offer to show next; kept after closing

    void OnEnable() override;
    void OnDisable() override;

    void RewardsItem();
    void Continue();
    void NumberPrepareShow(const std::string& name);
    void ShowPopupNumber();
    void ShowRewardsItem();
    void HidePopup(std::function<void()> callback = {});
    void RewardItems();

private:
    PopupRewards* Find();
    void HidePanels();
    void Grant(int index);
    void TeleportPlayer(int point);

    // The opening freezes the game when it completes; a popup closed before
    // that must not freeze it afterwards.
    Tween opening_;
};

}  // namespace game
