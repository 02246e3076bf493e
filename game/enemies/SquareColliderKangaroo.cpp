/*
 * Registers the toy's single flag by name; the component has no behaviour of its own.
 */
#include "game/enemies/SquareColliderKangaroo.h"

namespace game {

void RegisterSquareColliderKangaroo(Registry& r) {
    r.Component<SquareColliderKangaroo>("SquareColliderKangaroo")
        .Field("canCollider", &SquareColliderKangaroo::canCollider);
}

}  // namespace game
