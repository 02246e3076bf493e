// Seed: fields other components use; the owner extends this file.
#include "game/ui/ItemRewardsPopup.h"

namespace game {

void RegisterItemRewardsPopup(eng::Registry& r) {
    r.Component<ItemRewardsPopup>("ItemRewardsPopup")
        .Base<UIControl>()
        .Field("namePop", &ItemRewardsPopup::namePop);
}

}  // namespace game
