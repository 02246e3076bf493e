#pragma once
// A zone that offers a named reward while the player stands in it, if an offer
// is due then; either way it acts once.
#include <cstdint>
#include "engine/core/EnumList.h"

#include "game/common/Engine.h"

namespace game {

#define GAME_NAME_POPUP_VALUES(X) X(None) X(BouncingCushion)
enum class NamePopup : int32_t { GAME_NAME_POPUP_VALUES(ENG_ENUM_VALUE) };

class BoxCheckShowPopRewards : public Component {
public:
    NamePopup namePopup = NamePopup::None;

    void OnTriggerStay(Collider& other) override;
};

}  // namespace game
