#pragma once
// The path-finding agent of the chasing monster: walks towards `destination`,
// which its TargetFollower (on the same object) sets from a target each
// frame. canMove false holds it where it is.
#include "engine/nav/NavAgentBase.h"

namespace eng {

class PathAgent : public NavAgentBase {
public:
    float maxSpeed = 5.0f;
    float maxAcceleration = 10.0f;
    float rotationSpeed = 360.0f;     // degrees per second
    float endReachedDistance = 0.2f;  // the path ends this close to the destination
    float radius = 0.5f;
    float height = 2.0f;
    bool canMove = true;

    void SetDestination(Vector3 target) { RequestDestination(target); }
    bool reachedEndOfPath() const { return ArrivedAtDestination(); }
    float remainingDistance() const { return PathRemaining(); }
    // Moves the agent and its object at once (also while disabled: then only the object).
    void Teleport(Vector3 position);

protected:
    NavAgentParams CurrentParams() const override;
    bool HoldsStill() const override { return !canMove; }
    void BeforeStep() override;
};

}  // namespace eng
