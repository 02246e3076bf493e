/*
 * Passes one registry to the registration function of each mini-game component listed here. The
 * functions are declared by hand, not through headers, so adding a component takes both a
 * declaration and a call below. A declaration that does not match its definition's name, namespace
 * and parameters is caught only when the program is linked, and only if it is called.
 */
#include "game/minigames/MinigamesRegistration.h"

namespace game {

// Defined beside each component, in the source that implements it.
void RegisterControlTrain(eng::Registry& r);
void RegisterBoxColliderHeadTrain(eng::Registry& r);
void RegisterBoxOpenRoadTrain(eng::Registry& r);
void RegisterBoxTrainColliderEnemy(eng::Registry& r);
void RegisterBoxActiveTutorialTrain(eng::Registry& r);
void RegisterRoadNN(eng::Registry& r);
void RegisterSharpThorn(eng::Registry& r);
void RegisterSharpThornControl(eng::Registry& r);
void RegisterBoxActiveMiniGameThorn(eng::Registry& r);
void RegisterJumpingPoleControl(eng::Registry& r);
void RegisterJumpingPole(eng::Registry& r);
void RegisterFan(eng::Registry& r);
void RegisterFanAddForce(eng::Registry& r);

void RegisterMinigamesTypes(eng::Registry& r) {
    RegisterControlTrain(r);
    RegisterBoxColliderHeadTrain(r);
    RegisterBoxOpenRoadTrain(r);
    RegisterBoxTrainColliderEnemy(r);
    RegisterBoxActiveTutorialTrain(r);
    RegisterRoadNN(r);
    RegisterSharpThorn(r);
    RegisterSharpThornControl(r);
    RegisterBoxActiveMiniGameThorn(r);
    RegisterJumpingPoleControl(r);
    RegisterJumpingPole(r);
    RegisterFan(r);
    RegisterFanAddForce(r);
}

}  // namespace game
