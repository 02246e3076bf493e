#pragma once
// A zone that offers a named reward while the player stands in it, if an offer
// is due then; either way it acts once.
#include <cstdint>

#include "game/common/Engine.h"

namespace game {

enum class NamePopup : int32_t { None = 0, BouncingCushion = 1 };

class BoxCheckShowPopRewards : public Component {
public:
    NamePopup namePopup = NamePopup::None;

    void OnTriggerStay(Collider& other) override;
};

}  // namespace game
