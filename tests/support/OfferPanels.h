/*
 * Fills a rewards popup with 34 offers in a fixed order, pairing each name in a static table with
 * a new hidden child object of the popup. A name's place in the table is also its place in
 * popupRewards, so moving a row changes which index the offer has.
 */
#pragma once
// Gives a test's rewards popup the offers the shipped popup has, each with a
// panel, at the places of their rewards: a popup asked for an offer it does
// not know closes at once, as the game's does.
#include <string>

#include "engine/core/World.h"
#include "game/ui/ItemRewardsPopup.h"

// Names are not unique: "Boost" fills nine slots, the first at index 15, so only the index tells
// those offers apart. An index outside 0 to 33 gives an empty string instead of reading past the
// table.
inline const char* ShippedOfferName(int index) {
    static const char* const names[34] = {"Battery1",
                                          "Battery2",
                                          "ControlDrone",
                                          "RecallDrone",
                                          "Key",
                                          "BouncingCushion",
                                          "Door",
                                          "PressButtonByDroneJumpBoard",
                                          "PressButtonByDroneBoxing",
                                          "PressButtonByDroneBox",
                                          "PressButtonByDroneCloud",
                                          "DroneButton",
                                          "Wheel",
                                          "Stick",
                                          "Blocks",
                                          "Boost",
                                          "Boost",
                                          "Boost",
                                          "Boost",
                                          "TrolleyBatteries",
                                          "Toys",
                                          "Trolley",
                                          "Boost",
                                          "Flower",
                                          "Vase",
                                          "Valve",
                                          "Wipers",
                                          "Hammer",
                                          "Boost",
                                          "Boost",
                                          "Boost",
                                          "LockCircle",
                                          "Drawers",
                                          "Boost"};
    return index >= 0 && index < 34 ? names[index] : "";
}

// Appends without clearing, so call it once per popup, before the popup is shown; a second call
// would leave 68 entries.
inline void GiveOfferPanels(eng::World& world, game::ItemRewardsPopup& popup) {
    for (int i = 0; i < 34; ++i) {
        eng::GameObject* panel =
            world.CreateUnconstructed("Offer" + std::to_string(i), popup.gameObject()->transform());
        // Set between creation and FinishConstruction, so the panel is already inactive and at
        // zero scale when its construction completes.
        panel->SetActive(false);
        panel->transform()->SetLocalScale(eng::Vector3::zero());
        world.FinishConstruction(panel);
        // The panel's number matches the slot in a list that started empty: Offer4 goes with
        // "Key".
        popup.popupRewards.push_back({ShippedOfferName(i), 0, panel});
    }
}
