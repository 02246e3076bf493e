// Seed: fields other components use; the owner extends this file.
#pragma once
#include "game/items/Items.h"

namespace game {

class LockCircle : public Items {
public:
    void CheckUnlockLockCirlce();
};

}  // namespace game
