#pragma once
// The engine's navigation agent: walks its object to a destination on the
// navigation mesh. Settings are read every frame, so speed can change at run time.
#include "engine/nav/NavAgentBase.h"

namespace eng {

class NavMeshAgent : public NavAgentBase {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;     // the object's pivot above the mesh
    bool updateRotation = true;  // the agent turns its object
    bool isStopped = false;      // brakes and waits, keeping the destination

    // A disabled agent ignores the call. False when no mesh point is near `target`.
    bool SetDestination(Vector3 target);
    void ResetPath();
    // Moves the agent (and its object) at once; false when disabled or off the mesh.
    bool Warp(Vector3 position);
    float remainingDistance() const { return PathRemaining(); }
    bool hasPath() const { return hasDestination() && !pathPending() && !ArrivedAtDestination(); }

protected:
    NavAgentParams CurrentParams() const override;
    bool HoldsStill() const override { return isStopped; }
    float heightOffset() const override { return baseOffset; }
    bool turnsTransform() const override { return updateRotation; }
};

}  // namespace eng
