#include "game/flow/FlowRegistration.h"

namespace game {

// Defined beside each component, in the source that implements it.
void RegisterGameManager(eng::Registry& r);
void RegisterGameController(eng::Registry& r);
void RegisterMapController(eng::Registry& r);
void RegisterTutorialController(eng::Registry& r);
void RegisterLoadingManager(eng::Registry& r);

void RegisterFlowTypes(eng::Registry& r) {
    RegisterGameManager(r);
    RegisterGameController(r);
    RegisterMapController(r);
    RegisterTutorialController(r);
    RegisterLoadingManager(r);
}

}  // namespace game
