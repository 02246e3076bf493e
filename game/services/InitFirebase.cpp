/*
 * Calls the shared SDK start-up from Awake, as ManagerAds does from OnEnable.
 */
#include "game/services/InitFirebase.h"

#include "game/services/SdkStartup.h"

namespace game {

void InitFirebase::Awake() { StartAnalyticsAndSocial(); }

void RegisterInitFirebase(eng::Registry& r) { r.Component<InitFirebase>("InitFirebase"); }

}  // namespace game
