#pragma once
// Breaks the glass panes its solid collider runs into.
#include "game/common/Engine.h"

namespace game {

class Sensor : public Component {
public:
    void OnCollisionEnter(Collision& collision) override;
};

}  // namespace game
