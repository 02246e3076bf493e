#pragma once
// Shake offsets: a zig-zag of random points around the start value that the
// shaken property visits in equal time slices and that ends back at the start.
//
// vibrato is how many points are visited per second of the shake; randomness (in
// degrees, 0..180) is how far each swing may turn away from straight back the way
// it came (0 = back and forth on one line); fade-out shrinks the swings linearly
// to nothing by the end. Strength is per axis, so a zero axis never moves.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace eng {

struct ShakeSettings {
    float duration = 1.0f;
    Vector3 strength{1, 1, 1};
    int vibrato = 10;
    float randomness = 90.0f;
    bool snapping = false;  // round the shaken value to whole units
    bool fadeOut = true;
};

class ShakePath {
public:
    ShakePath() = default;
    ShakePath(const ShakeSettings& settings, uint32_t seed);

    // Offset from the start value at normalised time t (0..1); zero at both ends.
    Vector3 OffsetAt(float t) const;
    // The shaken value, snapped when the settings ask for it.
    Vector3 ValueAt(Vector3 start, float t) const;

    // Turning points, the first and last being zero.
    const std::vector<Vector3>& points() const { return points_; }

private:
    std::vector<Vector3> points_{Vector3{}, Vector3{}};
    bool snapping_ = false;
};

}  // namespace eng
