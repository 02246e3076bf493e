/*
 * Registers the follower's target field, which PathAgent reads in its BeforeStep.
 */
#include "engine/nav/TargetFollower.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace eng {

void RegisterTargetFollower(Registry& r) {
    r.Component<TargetFollower>("TargetFollower").Field("target", &TargetFollower::target);
}

}  // namespace eng
