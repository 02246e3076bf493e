#pragma once
// A zone where the player (or a monster) arriving schedules the rewards popup
// ten seconds later, showing whichever offer was named last. It acts once.
#include "game/common/Engine.h"

namespace game {

class BoxCheckRewards : public Component {
public:
    int numMissions = 0;
    int numberConditions = 0;
    bool checkNoColli = false;  // the player does not set it off

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
