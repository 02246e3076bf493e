/*
 * Gathers the registration of every game area behind one call, which hands the same registry to
 * each area in turn.
 */
#include "game/GameRegistration.h"

#include "engine/core/Registry.h"
#include "game/audio/AudioRegistration.h"
#include "game/drone/DroneRegistration.h"
#include "game/enemies/EnemiesRegistration.h"
#include "game/flow/FlowRegistration.h"
#include "game/items/ItemsRegistration.h"
#include "game/mechanisms/MechanismsRegistration.h"
#include "game/minigames/MinigamesRegistration.h"
#include "game/player/PlayerRegistration.h"
#include "game/services/ServicesRegistration.h"
#include "game/storage/StorageRegistration.h"
#include "game/ui/UiRegistration.h"

namespace game {

// The guard covers the whole list, so a call that FirstTime turns away registers nothing. A new
// area needs its own line here, or content that names its types will not find them.
void RegisterGameTypes(eng::Registry& r) {
    if (!r.FirstTime("game types")) return;
    // Qualified: the engine has modules of the same names, found too by argument lookup.
    game::RegisterAudioTypes(r);
    game::RegisterDroneTypes(r);
    game::RegisterEnemiesTypes(r);
    game::RegisterFlowTypes(r);
    game::RegisterItemsTypes(r);
    game::RegisterMechanismsTypes(r);
    game::RegisterMinigamesTypes(r);
    game::RegisterPlayerTypes(r);
    game::RegisterServicesTypes(r);
    game::RegisterStorageTypes(r);
    game::RegisterUiTypes(r);
}

}  // namespace game
