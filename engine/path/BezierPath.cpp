/*
 * Turns a placed path's control points into a spline and answers distance queries from it. Each
 * query passes through spline(), which gathers the world points afresh but rebuilds only if they
 * or one of the two flags differ from the last build.
 */
#include "engine/path/BezierPath.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace eng {

std::vector<Vector3> BezierPath::WorldControlPoints() const {
    std::vector<Vector3> out;
    if (!points.empty()) {
        for (const Vector3& p : points) out.push_back(transform()->TransformPoint(p));
    } else {
        for (Transform* child : transform()->children()) out.push_back(child->position());
    }
    return out;
}

// Rebuilt whenever a control point moved, so a track can be laid out or moved at run time.
const BezierSpline& BezierPath::spline() const {
    std::vector<Vector3> now = WorldControlPoints();
    // built_ matters for the first call: an empty point list would otherwise equal the empty
    // builtFrom_.
    if (!built_ || now != builtFrom_ || builtAuto_ != autoControlPoints || builtClosed_ != closed) {
        spline_ = autoControlPoints ? BezierSpline::ThroughPoints(now, closed) : BezierSpline(now);
        builtFrom_ = std::move(now);
        builtAuto_ = autoControlPoints;
        builtClosed_ = closed;
        built_ = true;
    }
    // The reference is to the cached member, so a later call that rebuilds changes what it shows.
    return spline_;
}

Vector3 BezierPath::GetPointAtDistance(float distance) const { return spline().PointAtDistance(distance); }

Quaternion BezierPath::GetRotationAtDistance(float distance) const { return spline().RotationAtDistance(distance); }

float BezierPath::length() const { return spline().length(); }

void RegisterBezierPath(Registry& r) {
    r.Component<BezierPath>("BezierPath")
        .Field("points", &BezierPath::points)
        .Field("autoControlPoints", &BezierPath::autoControlPoints)
        .Field("closed", &BezierPath::closed);
}

}  // namespace eng
