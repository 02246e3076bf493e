/*
 * Walks its object along straight legs, spending a distance budget of speed times delta time each
 * frame. StartFollowing copies the points into route_, so a changed path counts only from the next
 * start. Update heads for route_[next_], and ReachPathEnd loops or stops before it runs the end
 * actions.
 */
#include "engine/path/PathFollower.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/path/WaypointPath.h"

namespace eng {

void PathFollower::SetPath(WaypointPath* newPath) {
    path = Ref<WaypointPath>(newPath);
    useOwnPoints_ = false;
}

void PathFollower::SetPoints(std::vector<Vector3> worldPoints) {
    ownPoints_ = std::move(worldPoints);
    useOwnPoints_ = true;
}

std::vector<Vector3> PathFollower::CurrentPoints() const {
    if (useOwnPoints_) return ownPoints_;
    return path ? path->WorldPoints() : std::vector<Vector3>{};
}

void PathFollower::StartFollowing() {
    ++runId_;
    route_ = CurrentPoints();
    next_ = 0;
    moving_ = !route_.empty();
    if (moving_ && !moveToPathStart) {
        transform()->SetPosition(route_[0]);
        next_ = 1;
    }
}

void PathFollower::StopFollowing() {
    ++runId_;
    moving_ = false;
}

void PathFollower::AddEndAction(std::function<void()> action) {
    // Empty functions are dropped, since calling one would throw.
    if (action) endActions_.push_back(std::move(action));
}

void PathFollower::Start() {
    if (playOnStart) StartFollowing();
}

void PathFollower::Update() {
    if (!moving_) return;
    float budget = speed * Time::deltaTime();
    const uint64_t run = runId_;
    Vector3 pos = transform()->position();
    // A looping route whose points all coincide would never use up the budget.
    size_t legs = 2 * route_.size() + 2;
    // An end action may start or stop a run; the changed runId_ then ends this loop, whose pos and
    // budget belong to the old run. The leg limit also bounds fast loops: 3 points allow 8 legs
    // per update.
    while (budget > 0 && moving_ && run == runId_ && legs-- > 0) {
        // Met when a one-point route began with a jump: next_ is already 1.
        if (next_ >= route_.size()) {
            ReachPathEnd();
            break;
        }
        const Vector3 target = route_[next_];
        const Vector3 to = target - pos;
        const float dist = to.magnitude();
        // A vertical leg has no heading, so the old rotation stays. Yaw 0 faces +Z and 90 faces
        // +X.
        if (orientToPath && (to.x * to.x + to.z * to.z) > 1e-8f)
            transform()->SetRotation(Quaternion::Euler(0, std::atan2(to.x, to.z) * Mathf::Rad2Deg, 0));
        if (dist > budget) {
            pos = pos + to * (budget / dist);
            transform()->SetPosition(pos);
            break;
        }
        // The remainder carries into the next leg: a budget of 0.5 and a leg of 0.2 leave 0.3.
        budget -= dist;
        pos = target;
        transform()->SetPosition(pos);
        ++next_;
        if (next_ >= route_.size()) ReachPathEnd();
    }
}

void PathFollower::ReachPathEnd() {
    // State is settled before the actions run, so an action that calls StartFollowing is not
    // undone. A one-point loop stops, as it would otherwise finish again on every leg.
    if (loop && route_.size() > 1) {
        next_ = 0;  // on round to the first point
    } else {
        moving_ = false;
    }
    // A copy: an action may add further actions, which first run at the next end.
    const std::vector<std::function<void()>> actions = endActions_;
    for (const auto& a : actions) a();
}

void RegisterPathFollower(Registry& r) {
    r.Component<PathFollower>("PathFollower")
        .Field("path", &PathFollower::path)
        .Field("speed", &PathFollower::speed)
        .Field("loop", &PathFollower::loop)
        .Field("orientToPath", &PathFollower::orientToPath)
        .Field("moveToPathStart", &PathFollower::moveToPathStart)
        .Field("playOnStart", &PathFollower::playOnStart)
        .Method("StartFollowing", &PathFollower::StartFollowing)
        .Method("StopFollowing", &PathFollower::StopFollowing);
}

}  // namespace eng
