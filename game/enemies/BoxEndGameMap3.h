#pragma once
// The end of the garden: the combined jester is halted at the exit, something
// hits hard, and the next stage comes on around the player, who faces ahead.
#include <vector>

#include "game/common/Engine.h"

namespace game {

class JesterChaiseMovement;

class BoxEndGameMap3 : public Component {
public:
    std::vector<Ref<GameObject>> activeFalseObj;  // hidden at the impact
    Ref<JesterChaiseMovement> jesterComplex;      // the combined chasing jester

    void OnTriggerEnter(Collider& other) override;

    void CheckNamePopStartGame();

private:
    Sequence IeEnd();
};

}  // namespace game
