#pragma once
// Carries its object along a waypoint path at a speed (units per second of
// scaled time). Actions added with AddEndAction stay for the follower's life
// and all run, in the order they were added, each time a path is finished
// (each lap when looping); stopping the follower runs none of them.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace eng {

class WaypointPath;

class PathFollower : public Component {
public:
    Ref<WaypointPath> path;
    float speed = 5.0f;
    bool loop = false;
    bool orientToPath = false;    // turn (yaw only) to face the way it goes
    bool moveToPathStart = true;  // walk from where it stands to the first point, else jump there
    bool playOnStart = false;

    void SetPath(WaypointPath* newPath);
    // A path of plain world points instead of a WaypointPath.
    void SetPoints(std::vector<Vector3> worldPoints);
    void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
    // From the path's start; does nothing on an empty path.
    void StartFollowing();
    void StopFollowing();
    bool isMoving() const { return moving_; }
    void AddEndAction(std::function<void()> action);
    size_t endActionCount() const { return endActions_.size(); }

    void Start() override;
    void Update() override;

private:
    std::vector<Vector3> CurrentPoints() const;
    void ReachPathEnd();

    std::vector<Vector3> ownPoints_;
    bool useOwnPoints_ = false;
    std::vector<Vector3> route_;  // the points of the run in progress
    size_t next_ = 0;
    bool moving_ = false;
    uint64_t runId_ = 0;  // bumped by every start and stop, so end actions may restart us
    std::vector<std::function<void()>> endActions_;
};

}  // namespace eng
