#pragma once
// A zone on the way to a drone button: walking in arms the button and either
// offers the matching reward (when an offer is due) or shows the button
// through a short cut-in. It fires once.
#include <cstdint>
#include "engine/core/EnumList.h"

#include "game/common/Engine.h"

namespace game {

class Items;

#define GAME_BUTTON_ACTIVE_VALUES(X) X(None) X(ButtonJumpBoard) X(ButtonBoxing) X(ButtonBox) X(ButtonCloud)
enum class ButtonActive : int32_t { GAME_BUTTON_ACTIVE_VALUES(ENG_ENUM_VALUE) };

class BoxActiveButton : public Component {
public:
    Ref<GameObject> cam;  // the cut-in camera; may be absent
    Ref<Items> itemButton;
    ButtonActive buttonActive = ButtonActive::None;

    void OnTriggerEnter(Collider& other) override;

    void ActiveButton();

private:
    Sequence IeActiveButton();
    void Arm();
};

// The reward offer that goes with a drone button, or null for None.
const char* DroneButtonOffer(ButtonActive button);

}  // namespace game
