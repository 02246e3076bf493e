#pragma once
// The stick that keeps the kangaroo out. Taken from across the pen door's
// handles it lets the door panels slide open; put into a holder (a lever
// socket) it is shown again and switches on what the holder works.
#include <vector>

#include "game/items/Items.h"

namespace game {

class StickKangaru : public Items {
public:
    std::vector<Ref<Transform>> doorSlide;  // pen door panels, pushed apart when the stick is taken
    Ref<GameObject> kangaroo;               // kept out while the stick is in place

    void OnEnable() override;

    void CanShowPopupRewards(const std::string& name) override;
    void PickStickKangaruMap1() override;
    void RealeaseStickKangaroo() override;

private:
    bool StickShown() const;
};

}  // namespace game
