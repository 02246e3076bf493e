#pragma once
// Agents that walk a NavMesh: path following, acceleration, arrival at a
// stopping distance, turning at an angular speed and mutual avoidance. One crowd
// serves every agent kind on a mesh; components hold an agent id.
#include <limits>
#include <memory>

#include "engine/math/Math.h"

namespace eng {

class NavMesh;

struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;             // units per second
    float angularSpeed = 120.0f;    // degrees per second
    float acceleration = 8.0f;      // units per second squared
    float stoppingDistance = 0.0f;  // arrival when the path left is this short
};

class NavCrowd {
public:
    static constexpr float kUnknownDistance = std::numeric_limits<float>::infinity();

    explicit NavCrowd(const NavMesh& mesh, int maxAgents = 64);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    bool valid() const;
    const NavMesh& mesh() const { return mesh_; }

    // Places an agent on the mesh point nearest `position`; -1 when there is none.
    int Add(Vector3 position, float yawDegrees, const NavAgentParams& params);
    void Remove(int id);
    bool Contains(int id) const;
    int count() const;

    void SetParams(int id, const NavAgentParams& params);
    NavAgentParams Params(int id) const;

    // False when no mesh point is near `target`; the agent then keeps its old goal.
    bool SetDestination(int id, Vector3 target);
    void ResetPath(int id);
    // A stopped agent brakes and waits, keeping its destination for when it is released.
    void SetStopped(int id, bool stopped);
    bool IsStopped(int id) const;
    // Moves the agent to the mesh point nearest `position`; a destination it had is
    // planned again from there. False (agent untouched) when the point is off the mesh.
    bool Warp(int id, Vector3 position);

    Vector3 Position(int id) const;
    Vector3 Velocity(int id) const;
    float Yaw(int id) const;
    void SetYaw(int id, float yawDegrees);
    bool HasDestination(int id) const;
    bool PathPending(int id) const;
    // Within the stopping distance of its destination (also true once stopped there).
    bool Arrived(int id) const;
    // Along the planned path; 0 without a destination, kUnknownDistance while planning.
    float RemainingDistance(int id) const;

    // Plans every agent that has a destination again (the mesh's open ways
    // changed), also those that stopped at the nearest reachable point.
    void ReplanAll();

    void Update(float dt);

private:
    struct Impl;
    const NavMesh& mesh_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
