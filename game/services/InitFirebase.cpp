#include "game/services/InitFirebase.h"

#include "game/services/SdkStartup.h"

namespace game {

void InitFirebase::Awake() { StartAnalyticsAndSocial(); }

ENG_REGISTER(InitFirebase) { Registry::Get().Component<InitFirebase>("InitFirebase"); }

}  // namespace game
