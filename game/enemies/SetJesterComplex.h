#pragma once
// Receives the events of the scene in which the green and the purple jester
// merge into the combined one, whose activation starts its chase.
#include "game/common/Engine.h"

namespace game {

class SetJesterComplex : public Component {
public:
    Ref<GameObject> jesterGreen;
    Ref<GameObject> jesterPurple;
    Ref<GameObject> jesterGreenPurple;
    Ref<GameObject> jesterParentGreenPurple;
    Ref<GameObject> jesterComplexChaise;

    // Animation events.
    void HideJesterGreen();
    void HideJesterPurple();
    void ActiveJesterGreenPurple();
    void HideJesterGreenPurple();
    void ActiveJesterChaise();
};

// The combined jester's own marker; its behaviour lives in its chaser.
class JesterComplexMovement : public Component {};

void RegisterSetJesterComplex(Registry& r);

}  // namespace game
