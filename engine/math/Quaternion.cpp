/*
 * Builds rotations from an axis and angle, Euler angles, a view direction or a pair of vectors,
 * and measures and blends between them. Euler and eulerAngles depend on the same multiplication
 * order, so changing one means changing the other. RotateTowards takes its step size from Angle
 * and hands the blend to SlerpUnclamped. Quaternions of almost no length normalise to identity.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace eng {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() < 1e-12f) return identity();
    // A quaternion holds half the angle: 90 degrees about up gives roughly (0, 0.707, 0, 0.707).
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    Quaternion qx = AngleAxis(ex, Vector3::right());
    Quaternion qy = AngleAxis(ey, Vector3::up());
    Quaternion qz = AngleAxis(ez, Vector3::forward());
    return qy * qx * qz;
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Entries of the rotation matrix R = Ry * Rx * Rz that the angles come from.
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float ax, ay, az;
    // -m12 is the sine of the pitch. Rounding can push it slightly past 1, where asin would return
    // NaN.
    const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    if (std::fabs(sx) > 0.99999f) {
        // Looking straight up or down: roll folds into yaw.
        ax = std::copysign(90.0f, sx);
        // At this pitch the entries used in the other branch are close to zero, so only yaw and
        // roll combined can be recovered. Pitch 90, yaw 30, roll 10 reads back as (90, 20, 0).
        ay = std::atan2(-m20, m00) * Mathf::Rad2Deg;
        az = 0.0f;
    } else {
        ax = std::asin(sx) * Mathf::Rad2Deg;
        // Both arguments carry the same factor, the cosine of the pitch, which cancels in atan2;
        // the roll below works the same way.
        ay = std::atan2(m02, m22) * Mathf::Rad2Deg;
        az = std::atan2(m10, m11) * Mathf::Rad2Deg;
    }
    // Rounding noise just below zero must read back as 0, not 359.9999.
    auto wrap = [](float a) {
        float r = Mathf::NormalizeAngle(a);
        return r > 359.9995f ? 0.0f : r;
    };
    return {wrap(ax), wrap(ay), wrap(az)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-12f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    // A zero `up` also ends here. The replacement axis is chosen by f.y so that it cannot be
    // parallel to f itself.
    if (r.sqrMagnitude() < 1e-12f) {
        // Forward parallel to up: pick any right axis.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::forward(), f);
    }
    r = r.normalized();
    // f and r are perpendicular unit vectors, so u needs no normalising.
    Vector3 u = Vector3::Cross(f, r);
    // Columns of the matrix are right, up, forward.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    Quaternion q;
    const float trace = m00 + m11 + m22;
    // Each branch first computes a component that is well away from zero, then divides by s, four
    // times that component. A half turn about up has trace -1 and m11 = 1, so the third branch
    // gives s = 4 and y = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q.w = 0.25f * s;
        q.x = (m21 - m12) / s;
        q.y = (m02 - m20) / s;
        q.z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q.w = (m21 - m12) / s;
        q.x = 0.25f * s;
        q.y = (m01 + m10) / s;
        q.z = (m02 + m20) / s;
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q.w = (m02 - m20) / s;
        q.x = (m01 + m10) / s;
        q.y = 0.25f * s;
        q.z = (m12 + m21) / s;
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q.w = (m10 - m01) / s;
        q.x = (m02 + m20) / s;
        q.y = (m12 + m21) / s;
        q.z = 0.25f * s;
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // For opposite vectors the cross product vanishes and 1 + d is near zero, so any perpendicular
    // axis serves for the half turn. The second choice covers `a` lying along the right axis.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle); normalising that pair
    // yields the half-angle form without trigonometry.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value; the upper limit keeps acos within
    // its domain.
    float d = std::fmin(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // Differences below about 0.16 degrees are reported as 0.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.normalized();
    b = b.normalized();
    float d = Dot(a, b);
    if (d < 0.0f) {  // take the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Below about 1.8 degrees between the quaternions sin(theta) gets too small to divide by, and
    // a normalised straight blend is nearly identical.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Flips b to take the short way round. Unlike SlerpUnclamped, the inputs are not normalised
    // first, so unequal lengths shift the blend.
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero, and since Angle reports tiny differences as 0, the last small step
    // lands exactly on `to`.
    if (angle < 1e-4f) return to;
    // With 40 degrees to go and a limit of 10, t is 0.25; the cap at 1 prevents overshooting. A
    // negative limit turns away from `to`, because the blend is unclamped.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

}  // namespace eng
