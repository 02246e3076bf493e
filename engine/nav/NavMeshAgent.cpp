/*
 * Puts the public calls and settings of the engine's agent on top of NavAgentBase. Destination and
 * warp requests pass through only while the component is active and enabled, whereas ResetPath
 * works at any time.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Registry.h"

namespace eng {

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) return false;
    return RequestDestination(target);
}

void NavMeshAgent::ResetPath() { ClearDestination(); }

bool NavMeshAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled()) return false;
    return PlaceAt(position);
}

// Builds a fresh copy from the public fields on each call, so a changed field shows in the next
// one.
NavAgentParams NavMeshAgent::CurrentParams() const {
    NavAgentParams p;
    p.radius = radius;
    p.height = height;
    p.speed = speed;
    p.angularSpeed = angularSpeed;
    p.acceleration = acceleration;
    p.stoppingDistance = stoppingDistance;
    return p;
}

void RegisterNavMeshAgent(Registry& r) {
    r.Component<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("isStopped", &NavMeshAgent::isStopped);
}

}  // namespace eng
