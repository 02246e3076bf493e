#pragma once
// A waypoint path placed in a map: its points are the listed transforms, else
// the listed points (in the path object's local space), else its children in order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace eng {

class Transform;

class WaypointPath : public Component {
public:
    std::vector<Ref<Transform>> waypoints;
    std::vector<Vector3> points;

    // World positions, in order; waypoints that no longer exist are skipped.
    std::vector<Vector3> WorldPoints() const;
};

}  // namespace eng
