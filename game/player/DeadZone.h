#pragma once
// A fall zone: the player dropping into it loses the run on the spot.
#include "game/common/Engine.h"

namespace game {

class DeadZone : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

// The ending every plain death shares: the lose screen, the run over, the map
// switched off (which stops every timed sequence of the map's components).
void LoseRun();

}  // namespace game
