#pragma once
// A barrier only the drone clears (a cobweb over a vent): it vanishes when the
// drone touches it.
#include "game/common/Engine.h"

namespace game {

class DroneColliderGhost : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
