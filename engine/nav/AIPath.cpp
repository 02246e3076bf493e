/*
 * Steers an agent toward another object's position. Before a step, the destination setter on the
 * same object supplies the goal, and the base class keeps it and deals with the crowd.
 */
#include "engine/nav/AIPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/AIDestinationSetter.h"

namespace eng {

void AIPath::BeforeStep() {
    auto* setter = gameObject()->GetComponent<AIDestinationSetter>();
    // Without a usable target the last requested destination stays in force; nothing here clears
    // it.
    if (!setter || !setter->isActiveAndEnabled() || !setter->target) return;
    RequestDestination(setter->target->position());
}

void AIPath::Teleport(Vector3 position) {
    // PlaceAt fails without a crowd or a nearby mesh point; the plain write then still moves the
    // object.
    if (!PlaceAt(position)) transform()->SetPosition(position);
}

NavAgentParams AIPath::CurrentParams() const {
    NavAgentParams p;
    p.radius = radius;
    p.height = height;
    p.speed = maxSpeed;
    p.angularSpeed = rotationSpeed;
    p.acceleration = maxAcceleration;
    p.stoppingDistance = endReachedDistance;
    return p;
}

ENG_REGISTER(AIPath) {
    Registry::Get()
        .Component<AIPath>("AIPath")
        .Field("maxSpeed", &AIPath::maxSpeed)
        .Field("maxAcceleration", &AIPath::maxAcceleration)
        .Field("rotationSpeed", &AIPath::rotationSpeed)
        .Field("endReachedDistance", &AIPath::endReachedDistance)
        .Field("radius", &AIPath::radius)
        .Field("height", &AIPath::height)
        .Field("canMove", &AIPath::canMove);
}

}  // namespace eng
