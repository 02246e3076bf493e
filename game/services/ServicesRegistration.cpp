#include "game/services/ServicesRegistration.h"

namespace game {

// Defined beside each component, in the source that implements it.
void RegisterConfigFireBaseRemote(eng::Registry& r);
void RegisterFirebaseLog(eng::Registry& r);
void RegisterInitFirebase(eng::Registry& r);
void RegisterManagerAds(eng::Registry& r);
void RegisterPreLogFirebase(eng::Registry& r);

void RegisterServicesTypes(eng::Registry& r) {
    RegisterConfigFireBaseRemote(r);
    RegisterFirebaseLog(r);
    RegisterInitFirebase(r);
    RegisterManagerAds(r);
    RegisterPreLogFirebase(r);
}

}  // namespace game
