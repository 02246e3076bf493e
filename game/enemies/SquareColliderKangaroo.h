#pragma once
// Marks a throwable toy (tagged "ItemAttack"); remembers that it has already
// knocked the kangaroo down, so each toy does it only once.
#include "game/common/Engine.h"

namespace game {

class SquareColliderKangaroo : public Component {
public:
    bool canCollider = false;
};

void RegisterSquareColliderKangaroo(Registry& r);

}  // namespace game
