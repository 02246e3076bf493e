/*
 * Reacts to the player inside a trigger by showing the item offer its namePopup selects, then
 * switches its own object off.
 */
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
    // The names come from the same value list that declares the enum, so an entry added there is
    // registered too.
    r.Enum<NamePopup>("NamePopup", ENG_ENUM_NAMES(NamePopup, GAME_NAME_POPUP_VALUES));
    r.Component<BoxCheckShowPopRewards>("BoxCheckShowPopRewards")
        .Field("namePopup", &BoxCheckShowPopRewards::namePopup);
}

}  // namespace game
