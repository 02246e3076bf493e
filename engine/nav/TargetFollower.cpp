#include "engine/nav/TargetFollower.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace eng {

ENG_REGISTER(TargetFollower) {
    Registry::Get().Component<TargetFollower>("TargetFollower").Field("target", &TargetFollower::target);
}

}  // namespace eng
