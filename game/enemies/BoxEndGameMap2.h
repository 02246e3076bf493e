#pragma once
// The end of the train ride: the trolley crashes into the buffers, its
// carriages tip over, and the next stage comes on around the player.
#include "game/common/Engine.h"

namespace game {

class ControlTrain;

class BoxEndGameMap2 : public Component {
public:
    Ref<ControlTrain> controlTrainPlayer;  // the train the player rides
    Ref<GameObject> tauparent;             // switched off at the crash

    void OnTriggerEnter(Collider& other) override;

    void CheckNamePopStartGame();

private:
    Sequence IeCrash();
};

}  // namespace game
