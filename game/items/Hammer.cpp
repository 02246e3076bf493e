/*
 * Keeps the number of held hammers in one shared counter and answers how many there are. A pickup
 * makes the gated reward offer, raises the counter, refreshes the HUD and lastly switches the
 * object off.
 */
#include "game/items/Hammer.h"

#include "game/flow/GameController.h"
#include "game/items/ItemSupport.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"

namespace game {

int HammersHeld() {
    const TheNumberOfItems* counter = Counter(kHammerCounter);
    return counter ? counter->number : 0;
}

void Hammer::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }

void Hammer::PickItems() {
    CanShowPopupRewards(nameReward);
    PlaySound(PreConsts::AUDIO_PICKKEY);
    if (TheNumberOfItems* counter = Counter(kHammerCounter)) counter->number += 1;
    // Comes after the count is raised, so the HUD is refreshed with the new number in place.
    if (GamePlayUI* hud = Hud()) {
        hud->ControlItemPickUp(kHammerCounter);
        hud->UpdateItemRight(kHammerCounter);
    }
    gameObject()->SetActive(false);
}

void RegisterHammer(Registry& r) { r.Component<Hammer>("Hammer").Base<Items>(); }

}  // namespace game
