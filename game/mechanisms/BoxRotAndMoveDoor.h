#pragma once
// A door a monster bursts open: when an enemy runs into its zone the door's
// animator takes over. Doors of the rotation kind ignore monsters.
#include <cstdint>

#include "game/items/Items.h"

namespace game {

enum class TypeBox : int32_t { MOVE = 0, ROTATION = 1 };

class BoxRotAndMoveDoor : public Items {
public:
    TypeBox typeBox = TypeBox::MOVE;

    void OnTriggerEnter(Collider& other) override;

    void MoveDoor() override;
    void MoveObj() override;
};

}  // namespace game
