#pragma once
// A gate that moves when the player crosses its zone (it shuts behind them):
// the item's own door sequence and object move, once.
#include "game/items/Items.h"

namespace game {

class BoxCloseDoor : public Items {
public:
    bool playMiniGame = false;  // not used

    void OnTriggerEnter(Collider& other) override;

    void MoveDoor() override;
    void MoveObj() override;
};

}  // namespace game
