#include "engine/nav/NavMeshModifier.h"

#include "engine/core/Registry.h"

namespace eng {

ENG_REGISTER(NavMeshModifier) {
    Registry::Get().Component<NavMeshModifier>("NavMeshModifier").Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild);
}

}  // namespace eng
