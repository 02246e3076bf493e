/*
 * Precomputes a shake as a list of offsets, then samples it by interpolating between neighbours.
 * The constructor does all the random drawing from one seed. Sampling therefore changes nothing
 * and gives the same answer for the same time.
 */
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

namespace eng {
namespace {

Vector3 RandomUnit(RandomSource& rng) {
    for (int i = 0; i < 32; ++i) {
        Vector3 v{rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
        // Points outside the unit ball are rejected so that the cube's corners don't attract extra
        // directions, and points near the centre because their length is too small to divide by.
        const float m2 = v.sqrMagnitude();
        if (m2 > 1e-4f && m2 <= 1.0f) return v / std::sqrt(m2);
    }
    return Vector3::right();
}

// Any unit vector perpendicular to `v`.
Vector3 RandomPerpendicular(Vector3 v, RandomSource& rng) {
    for (int i = 0; i < 32; ++i) {
        Vector3 p = Vector3::Cross(v, RandomUnit(rng));
        if (p.sqrMagnitude() > 1e-4f) return p.normalized();
    }
    // A nearly vertical `v` is crossed with right, since its product with up would be almost zero.
    return Vector3::Cross(v, std::fabs(v.y) < 0.9f ? Vector3::up() : Vector3::right()).normalized();
}

}  // namespace

ShakePath::ShakePath(const ShakeSettings& s, uint32_t seed) : snapping_(s.snapping) {
    // Vibrato 10 over 0.5 s gives 5 swings and 6 points; the minimum of 2 leaves one moving point
    // between the zero ends.
    const int swings = std::max(2, static_cast<int>(std::lround(std::max(0, s.vibrato) * std::max(0.0f, s.duration))));
    const float randomness = std::clamp(s.randomness, 0.0f, 180.0f);
    RandomSource rng(seed);

    points_.assign(static_cast<size_t>(swings) + 1, Vector3{});
    Vector3 dir = RandomUnit(rng);
    for (int i = 1; i < swings; ++i) {
        if (i > 1) {
            // Swing back the way it came, turned by up to `randomness` degrees.
            const Quaternion q =
                Quaternion::AngleAxis(rng.Range(-randomness, randomness), RandomPerpendicular(dir, rng));
            dir = (q * -dir).normalized();
        }
        // With 5 swings, points 1 to 4 are scaled by 0.8, 0.6, 0.4 and 0.2.
        const float fade = s.fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
        points_[static_cast<size_t>(i)] = Vector3::Scale(dir, s.strength) * fade;
    }
}

Vector3 ShakePath::OffsetAt(float t) const {
    const int segments = static_cast<int>(points_.size()) - 1;
    if (segments <= 0) return {};
    t = Mathf::Clamp01(t);
    const float pos = t * static_cast<float>(segments);
    // At t = 1 `pos` equals the segment count; the cap keeps i + 1 in range.
    const int i = std::min(segments - 1, static_cast<int>(pos));
    return Vector3::LerpUnclamped(points_[static_cast<size_t>(i)], points_[static_cast<size_t>(i) + 1],
                                  pos - static_cast<float>(i));
}

Vector3 ShakePath::ValueAt(Vector3 start, float t) const {
    Vector3 v = start + OffsetAt(t);
    if (snapping_) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    return v;
}

}  // namespace eng
