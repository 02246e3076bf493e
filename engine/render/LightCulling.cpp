#include "engine/render/LightCulling.h"

#include <algorithm>
#include <cmath>

namespace eng {

float WorldBox::DistanceTo(Vector3 p) const {
    const float dx = std::max(std::fabs(p.x - center.x) - extents.x, 0.0f);
    const float dy = std::max(std::fabs(p.y - center.y) - extents.y, 0.0f);
    const float dz = std::max(std::fabs(p.z - center.z) - extents.z, 0.0f);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

WorldBox BoxAround(const Matrix4x4& model, Vector3 min, Vector3 max) {
    const Vector3 c = (min + max) * 0.5f, e = (max - min) * 0.5f;
    WorldBox out;
    out.center = model.MultiplyPoint3x4(c);
    // Each world axis spans the local half sizes through the absolute rotation-and-scale.
    out.extents = {std::fabs(model.at(0, 0)) * e.x + std::fabs(model.at(0, 1)) * e.y + std::fabs(model.at(0, 2)) * e.z,
                   std::fabs(model.at(1, 0)) * e.x + std::fabs(model.at(1, 1)) * e.y + std::fabs(model.at(1, 2)) * e.z,
                   std::fabs(model.at(2, 0)) * e.x + std::fabs(model.at(2, 1)) * e.y + std::fabs(model.at(2, 2)) * e.z};
    return out;
}

int LampsReaching(const std::vector<LampReach>& lamps, const WorldBox& box, int max, int* out) {
    // A short sorted list: a mesh rarely has more than a few lamps in reach.
    struct Pick {
        int index;
        float score;
    };
    constexpr int kMostKept = 8;
    Pick best[kMostKept];
    const int keep = std::clamp(max, 0, kMostKept);
    int n = 0;
    for (size_t i = 0; i < lamps.size() && keep > 0; ++i) {
        const LampReach& l = lamps[i];
        if (l.range <= 0) continue;
        const float d = box.DistanceTo(l.position);
        if (d >= l.range) continue;
        // How far into the lamp's reach the mesh's nearest point lies: 0 at the lamp, 1 at the edge.
        const float score = d / l.range;
        int at = n;
        if (n < keep) {
            ++n;
        } else if (score < best[keep - 1].score) {
            at = keep - 1;
        } else {
            continue;
        }
        while (at > 0 && best[at - 1].score > score) {
            best[at] = best[at - 1];
            --at;
        }
        best[at] = {int(i), score};
    }
    for (int i = 0; i < n; ++i) out[i] = best[i].index;
    return n;
}

}  // namespace eng
