#include "engine/render/ViewCulling.h"

#include <cmath>

namespace eng {

WorldBox PosedBoxAround(const Matrix4x4& model, const Matrix4x4* joints, int jointCount, Vector3 min, Vector3 max) {
    if (!joints || jointCount <= 0) return BoxAround(model, min, max);
    Vector3 lo{INFINITY, INFINITY, INFINITY}, hi{-INFINITY, -INFINITY, -INFINITY};
    for (int i = 0; i < jointCount; ++i) {
        const WorldBox b = BoxAround(model * joints[i], min, max);
        lo = Vector3::Min(lo, b.center - b.extents);
        hi = Vector3::Max(hi, b.center + b.extents);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

ViewFrustum ViewFrustum::Of(const Matrix4x4& m) {
    // Each clip-space bound -w <= x, y, z <= w is a plane in world space: the
    // matrix's last row plus or minus one of the others.
    ViewFrustum f;
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        Plane& p = f.planes_[i];
        p.normal = {m.at(3, 0) + sign * m.at(row, 0), m.at(3, 1) + sign * m.at(row, 1),
                    m.at(3, 2) + sign * m.at(row, 2)};
        p.offset = m.at(3, 3) + sign * m.at(row, 3);
    }
    return f;
}

bool ViewFrustum::MaySee(const WorldBox& box) const {
    for (const Plane& p : planes_) {
        // The box's corner furthest along the plane's normal.
        const float reach = std::fabs(p.normal.x) * box.extents.x + std::fabs(p.normal.y) * box.extents.y +
                            std::fabs(p.normal.z) * box.extents.z;
        if (Vector3::Dot(p.normal, box.center) + p.offset + reach < 0) return false;
    }
    return true;
}

}  // namespace eng
