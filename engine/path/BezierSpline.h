#pragma once
// A chain of cubic bezier segments sampled by distance along the curve. The
// control points are laid out anchor, handle, handle, anchor, handle, handle,
// anchor ... (3n + 1 points for n segments); ThroughPoints builds that layout
// with smooth automatic handles for a curve through every given point.
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class BezierSpline {
public:
    BezierSpline() = default;
    // Ignores trailing points that do not complete a segment.
    explicit BezierSpline(std::vector<Vector3> controlPoints, int samplesPerSegment = 64);
    static BezierSpline ThroughPoints(const std::vector<Vector3>& points, bool closed = false);

    const std::vector<Vector3>& controlPoints() const { return points_; }
    int segmentCount() const { return static_cast<int>(points_.size() >= 4 ? (points_.size() - 1) / 3 : 0); }
    bool empty() const { return segmentCount() == 0; }
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }

    // Distance is clamped to [0, length]: past the end the curve stops at its end.
    Vector3 PointAtDistance(float distance) const;
    Vector3 TangentAtDistance(float distance) const;  // unit length
    Quaternion RotationAtDistance(float distance, Vector3 up = Vector3::up()) const;

    // Curve parameter t in [0, segmentCount()].
    Vector3 Evaluate(float t) const;
    Vector3 Derivative(float t) const;

private:
    float ParameterAt(float distance) const;
    void BuildTable(int samplesPerSegment);

    std::vector<Vector3> points_;
    std::vector<float> params_;      // parameter at each table sample
    std::vector<float> cumulative_;  // arc length at each table sample
};

}  // namespace eng
