/*
 * Resolves a waypoint path to a fresh list of world positions, which PathFollower copies when a
 * run starts.
 */
#include "engine/path/WaypointPath.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace eng {

std::vector<Vector3> WaypointPath::WorldPoints() const {
    std::vector<Vector3> out;
    // A filled list decides the source: if all its transforms are gone the result is empty,
    // without falling back to points.
    if (!waypoints.empty()) {
        for (const Ref<Transform>& w : waypoints)
            if (w) out.push_back(w->position());
        return out;
    }
    if (!points.empty()) {
        for (const Vector3& p : points) out.push_back(transform()->TransformPoint(p));
        return out;
    }
    for (Transform* child : transform()->children()) out.push_back(child->position());
    return out;
}

void RegisterWaypointPath(Registry& r) {
    r.Component<WaypointPath>("WaypointPath")
        .Field("waypoints", &WaypointPath::waypoints)
        .Field("points", &WaypointPath::points);
}

}  // namespace eng
