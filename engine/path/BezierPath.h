#pragma once
// A bezier track placed in a map. Its control points are the listed points (in
// the path object's local space) or else its children in order. With
// autoControlPoints the curve runs through every point with smooth handles;
// without, the points are laid out anchor, handle, handle, anchor, ...
#include <vector>

#include "engine/core/Component.h"
#include "engine/path/BezierSpline.h"

namespace eng {

class BezierPath : public Component {
public:
    std::vector<Vector3> points;
    bool autoControlPoints = true;
    bool closed = false;

    // In world space; the distance is clamped to the track, so past its end the
    // point stays at the end.
    Vector3 GetPointAtDistance(float distance) const;
    Quaternion GetRotationAtDistance(float distance) const;
    float length() const;
    const BezierSpline& spline() const;

private:
    std::vector<Vector3> WorldControlPoints() const;
    mutable std::vector<Vector3> builtFrom_;
    mutable BezierSpline spline_;
    mutable bool built_ = false;
    mutable bool builtAuto_ = true;
    mutable bool builtClosed_ = false;
};

}  // namespace eng
