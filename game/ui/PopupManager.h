#pragma once
// Switches the popups shown over the current screen.
#include "game/common/Engine.h"
#include "game/ui/PopupUI.h"

namespace game {

class PausePopup;
class ItemRewardsPopup;
class SettingsPopup;

class PopupManager : public Component {
public:
    static inline PopupManager* ins = nullptr;

    Ref<PausePopup> pausePopup;
    Ref<ItemRewardsPopup> itemRewardsPopup;
    Ref<SettingsPopup> settingsPopup;

    void Awake() override;
    void OnDestroy() override;

    void ShowPopup(PopupUI menu);
};

}  // namespace game
