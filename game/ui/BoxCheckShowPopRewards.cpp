#include "game/ui/BoxCheckShowPopRewards.h"

#include "engine/physics/Collider.h"
#include "game/storage/PreConsts.h"
#include "game/ui/RewardOffer.h"

namespace game {

void BoxCheckShowPopRewards::OnTriggerStay(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    if (namePopup == NamePopup::BouncingCushion && RewardOfferDue()) ShowItemRewards(PreConsts::Pop_BouncingCushion);
    gameObject()->SetActive(false);
}

void RegisterBoxCheckShowPopRewards(Registry& r) {
    r.Enum<NamePopup>("NamePopup", {{"None", 0}, {"BouncingCushion", 1}});
    r.Component<BoxCheckShowPopRewards>("BoxCheckShowPopRewards").Field("namePopup", &BoxCheckShowPopRewards::namePopup);
}

}  // namespace game
