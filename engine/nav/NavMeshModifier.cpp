/*
 * Registers the modifier's one setting under its field name.
 */
#include "engine/nav/NavMeshModifier.h"

#include "engine/core/Registry.h"

namespace eng {

void RegisterNavMeshModifier(Registry& r) {
    r.Component<NavMeshModifier>("NavMeshModifier").Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild);
}

}  // namespace eng
