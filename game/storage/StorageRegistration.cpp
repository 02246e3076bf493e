#include "game/storage/StorageRegistration.h"

namespace game {

// Defined beside each component, in the source that implements it.
void RegisterSavePosItem(eng::Registry& r);

void RegisterStorageTypes(eng::Registry& r) { RegisterSavePosItem(r); }

}  // namespace game
