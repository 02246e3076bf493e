#pragma once
// A door a monster bursts open: when an enemy runs into its zone the door's
// animator takes over. Doors of the rotation kind ignore monsters.
#include <cstdint>
#include "engine/core/EnumList.h"

#include "game/items/Items.h"

namespace game {

#define GAME_TYPE_BOX_VALUES(X) X(MOVE) X(ROTATION)
enum class TypeBox : int32_t { GAME_TYPE_BOX_VALUES(ENG_ENUM_VALUE) };

class BoxRotAndMoveDoor : public Items {
public:
    TypeBox typeBox = TypeBox::MOVE;

    void OnTriggerEnter(Collider& other) override;

    void MoveDoor() override;
    void MoveObj() override;
};

}  // namespace game
