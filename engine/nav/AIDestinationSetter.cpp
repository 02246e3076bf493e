/*
 * Registers the component and its target field, so the registry knows both by name.
 */
#include "engine/nav/AIDestinationSetter.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace eng {

ENG_REGISTER(AIDestinationSetter) {
    Registry::Get().Component<AIDestinationSetter>("AIDestinationSetter").Field("target", &AIDestinationSetter::target);
}

}  // namespace eng
