// Seed: fields other components use; the owner extends this file.
#include "game/ui/ItemRewardsPopup.h"

namespace game {

ENG_REGISTER(ItemRewardsPopup) {
    Registry::Get()
        .Component<ItemRewardsPopup>("ItemRewardsPopup")
        .Base<UIControl>()
        .Field("namePop", &ItemRewardsPopup::namePop);
}

}  // namespace game
