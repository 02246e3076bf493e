/*
 * Evaluates chains of cubic bezier segments and converts distance along the curve to curve
 * parameter. The constructor trims the points and samples the curve into two parallel tables,
 * params_ and cumulative_. ParameterAt searches the second and interpolates in the first, and the
 * distance queries evaluate the curve at the result. With fewer than four points the tables stay
 * empty and the queries return fallbacks.
 */
#include "engine/path/BezierSpline.h"

#include <algorithm>
#include <cmath>

namespace eng {

BezierSpline::BezierSpline(std::vector<Vector3> controlPoints, int samplesPerSegment)
    : points_(std::move(controlPoints)) {
    // Nine points give (9 - 1) / 3 = 2 segments, so 7 points are kept and the last two dropped.
    if (points_.size() >= 4) points_.resize((points_.size() - 1) / 3 * 3 + 1);
    BuildTable(std::max(2, samplesPerSegment));
}

BezierSpline BezierSpline::ThroughPoints(const std::vector<Vector3>& in, bool closed) {
    std::vector<Vector3> pts = in;
    if (closed && pts.size() >= 2) pts.push_back(pts.front());
    if (pts.size() < 2) return {};
    const size_t n = pts.size();
    auto at = [&](long i) -> Vector3 {
        if (closed) {
            long m = static_cast<long>(n - 1);  // the first point is repeated at the end
            // Adding m before the second modulo keeps negative indices in range. Three closed
            // points give m = 3, so at(-1) is index 2, the last distinct point, and not the
            // repeated first one.
            return pts[static_cast<size_t>(((i % m) + m) % m)];
        }
        return pts[static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(n - 1)))];
    };
    // Catmull-Rom tangents as bezier handles: the curve keeps its direction
    // through every point. Open ends point their handle at the next point.
    std::vector<Vector3> out;
    out.push_back(pts[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        long li = static_cast<long>(i);
        Vector3 p0 = at(li - 1), p1 = pts[i], p2 = pts[i + 1], p3 = at(li + 2);
        if (!closed && i == 0) p0 = p1;
        if (!closed && i + 2 >= n) p3 = p2;
        // A Catmull-Rom tangent is half of p2 - p0 and a bezier handle is a third of the tangent,
        // hence the 6. For open points at x = 0, 3, 6 the handles around 3 land at 2 and 4, evenly
        // on both sides.
        out.push_back(p1 + (p2 - p0) / 6.0f);
        out.push_back(p2 - (p3 - p1) / 6.0f);
        out.push_back(p2);
    }
    return BezierSpline(std::move(out));
}

Vector3 BezierSpline::Evaluate(float t) const {
    if (empty()) return points_.empty() ? Vector3{} : points_.front();
    const int segs = segmentCount();
    t = Mathf::Clamp(t, 0.0f, static_cast<float>(segs));
    // At the very end t equals segs, which would index one segment too far. With segs = 2 and t =
    // 2 this gives s = 1 and u = 1, the last anchor.
    int s = std::min(static_cast<int>(t), segs - 1);
    float u = t - static_cast<float>(s);
    const Vector3* p = &points_[static_cast<size_t>(s) * 3];
    float v = 1 - u;
    return p[0] * (v * v * v) + p[1] * (3 * v * v * u) + p[2] * (3 * v * u * u) + p[3] * (u * u * u);
}

Vector3 BezierSpline::Derivative(float t) const {
    if (empty()) return Vector3::forward();
    const int segs = segmentCount();
    t = Mathf::Clamp(t, 0.0f, static_cast<float>(segs));
    int s = std::min(static_cast<int>(t), segs - 1);
    float u = t - static_cast<float>(s);
    const Vector3* p = &points_[static_cast<size_t>(s) * 3];
    float v = 1 - u;
    return (p[1] - p[0]) * (3 * v * v) + (p[2] - p[1]) * (6 * v * u) + (p[3] - p[2]) * (3 * u * u);
}

void BezierSpline::BuildTable(int samplesPerSegment) {
    params_.clear();
    cumulative_.clear();
    if (empty()) return;
    const int total = segmentCount() * samplesPerSegment;
    params_.reserve(static_cast<size_t>(total) + 1);
    cumulative_.reserve(static_cast<size_t>(total) + 1);
    Vector3 prev = Evaluate(0);
    params_.push_back(0);
    cumulative_.push_back(0);
    for (int i = 1; i <= total; ++i) {
        // The whole part of t is the segment and the rest the place in it: with 64 samples, i = 96
        // gives 1.5. Lengths are summed from straight chords between samples.
        float t = static_cast<float>(i) / static_cast<float>(samplesPerSegment);
        Vector3 p = Evaluate(t);
        params_.push_back(t);
        cumulative_.push_back(cumulative_.back() + Vector3::Distance(prev, p));
        prev = p;
    }
}

float BezierSpline::ParameterAt(float distance) const {
    if (cumulative_.empty()) return 0;
    distance = Mathf::Clamp(distance, 0.0f, length());
    auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), distance);
    // Only distance 0 stops at the first entry, so i - 1 below is valid. The clamp to length()
    // keeps the search from running off the end.
    if (it == cumulative_.begin()) return 0;
    size_t i = static_cast<size_t>(it - cumulative_.begin());
    float span = cumulative_[i] - cumulative_[i - 1];
    // Between samples at 4 and 6, distance 5 gives f = 0.5. A span too short to divide by takes
    // the earlier sample.
    float f = span > 1e-9f ? (distance - cumulative_[i - 1]) / span : 0.0f;
    return Mathf::LerpUnclamped(params_[i - 1], params_[i], f);
}

Vector3 BezierSpline::PointAtDistance(float distance) const { return Evaluate(ParameterAt(distance)); }

Vector3 BezierSpline::TangentAtDistance(float distance) const {
    Vector3 d = Derivative(ParameterAt(distance));
    if (d.sqrMagnitude() < 1e-12f) {
        // A handle sitting on its anchor: take the direction of travel nearby.
        float len = length();
        float a = Mathf::Clamp(distance - 0.01f, 0.0f, len), b = Mathf::Clamp(distance + 0.01f, 0.0f, len);
        d = PointAtDistance(b) - PointAtDistance(a);
    }
    Vector3 n = d.normalized();
    // A curve with no extent still has no direction here, so forward stands in for it.
    return n.sqrMagnitude() > 0 ? n : Vector3::forward();
}

Quaternion BezierSpline::RotationAtDistance(float distance, Vector3 up) const {
    return Quaternion::LookRotation(TangentAtDistance(distance), up);
}

}  // namespace eng
