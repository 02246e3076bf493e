#pragma once
// A checkpoint zone: the player walking through it moves the retry point of
// the current stage. It works once, then removes itself.
#include "game/common/Engine.h"

namespace game {

class SpawnAgainPlayer : public Component {
public:
    int vtSpawn = 0;  // index of the stage's retry point used from now on

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
