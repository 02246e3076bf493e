// Seed: fields other components use; the owner extends this file.
#pragma once
#include <string>

#include "game/ui/UIControl.h"

namespace game {

class ItemRewardsPopup : public UIControl {
public:
    std::string namePop;  // the offer to show next
};

}  // namespace game
