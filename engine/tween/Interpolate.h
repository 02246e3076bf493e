#pragma once
// Value interpolation for tweens. `t` is eased progress and may leave 0..1 (the
// back curves overshoot), so every form here is unclamped.
#include <algorithm>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color Interpolate(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
inline Quaternion Interpolate(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

// Start plus a relative end value.
inline float AddValues(float a, float b) { return a + b; }
inline Vector2 AddValues(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 AddValues(Vector3 a, Vector3 b) { return a + b; }
inline Color AddValues(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// How a rotation tween reaches its target.
enum class RotateMode {
    Fast,           // the shortest way to the target orientation
    FastBeyond360,  // each Euler angle runs from its read-back to the written value,
                    // so -360 or 360 make whole turns
};

// Rotation at eased progress t. `startEuler` is the read-back of `start` (each
// angle in 0..360), used by the beyond-360 mode.
inline Quaternion RotationAt(RotateMode mode, Quaternion start, Vector3 startEuler, Vector3 endEuler, float t) {
    if (mode == RotateMode::FastBeyond360) return Quaternion::Euler(Interpolate(startEuler, endEuler, t));
    return Quaternion::SlerpUnclamped(start, Quaternion::Euler(endEuler), t);
}

// One or more hops from `start` to `end`: the straight line between them, lifted
// by a parabola of height `power` per hop. t is eased progress 0..1.
inline Vector3 JumpPosition(Vector3 start, Vector3 end, float power, int jumps, float t) {
    jumps = std::max(1, jumps);
    Vector3 p = Interpolate(start, end, t);
    const float hops = t * static_cast<float>(jumps);
    float f = hops - static_cast<float>(static_cast<int>(hops));
    if (t >= 1.0f || t <= 0.0f) f = 0.0f;
    p.y += power * 4.0f * f * (1.0f - f);
    return p;
}

}  // namespace eng
