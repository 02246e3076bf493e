/*
 * Feeds the shared agent base with a destination and with tuning values. BeforeStep requests the
 * position of the follower's target, and CurrentParams maps this component's field names onto
 * NavAgentParams.
 */
#include "engine/nav/PathAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/TargetFollower.h"

namespace eng {

void PathAgent::BeforeStep() {
    // Looked up on each call, so a follower may be added, disabled or retargeted between steps.
    // Without an active one nothing is requested here, and a destination given through
    // SetDestination is not overwritten.
    auto* setter = gameObject()->GetComponent<TargetFollower>();
    if (!setter || !setter->isActiveAndEnabled() || !setter->target) return;
    RequestDestination(setter->target->position());
}

void PathAgent::Teleport(Vector3 position) {
    if (!PlaceAt(position)) transform()->SetPosition(position);
}

NavAgentParams PathAgent::CurrentParams() const {
    NavAgentParams p;
    p.radius = radius;
    p.height = height;
    p.speed = maxSpeed;
    p.angularSpeed = rotationSpeed;
    p.acceleration = maxAcceleration;
    p.stoppingDistance = endReachedDistance;
    return p;
}

void RegisterPathAgent(Registry& r) {
    r.Component<PathAgent>("PathAgent")
        .Field("maxSpeed", &PathAgent::maxSpeed)
        .Field("maxAcceleration", &PathAgent::maxAcceleration)
        .Field("rotationSpeed", &PathAgent::rotationSpeed)
        .Field("endReachedDistance", &PathAgent::endReachedDistance)
        .Field("radius", &PathAgent::radius)
        .Field("height", &PathAgent::height)
        .Field("canMove", &PathAgent::canMove);
}

}  // namespace eng
