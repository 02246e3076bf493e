#pragma once
// A killer flower of the watching jester's room: it rises and sinks in a loop
// and is dangerous only while it moves. The one that catches the player turns
// them towards the jester, which leaps and strikes.
#include "game/common/Engine.h"

namespace game {

class JesterLookMovement;

class FlowerUpDown : public Component {
public:
    Ref<JesterLookMovement> jester;
    float timeDelayMove = 0.0f;  // before the first rise
    bool checkDead = false;      // this flower has caught the player

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void MoveLoopFlower();

private:
    Sequence IeMoveLoopFlower();
    void Rise();
    void Sink();
    void Rest();
    void SetBox(bool on);
};

void RegisterFlowerUpDown(Registry& r);

}  // namespace game
