// Seed: fields other components use; the owner extends this file.
#include "game/items/LockCircle.h"

namespace game {

void LockCircle::CheckUnlockLockCirlce() { Log::Info("LockCircle.CheckUnlockLockCirlce is not built yet"); }

void RegisterLockCircle(eng::Registry& r) {
    r.Component<LockCircle>("LockCircle")
        .Base<Items>()
        .Method("CheckUnlockLockCirlce", &LockCircle::CheckUnlockLockCirlce);
}

}  // namespace game
