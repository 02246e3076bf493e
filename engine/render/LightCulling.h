#pragma once
// Which lamps light a mesh. A lamp's light ends at its range, so a lamp whose
// reach does not meet a mesh's bounds adds nothing to any of its pixels:
// leaving it out of that mesh's draw saves the per-pixel lamp loop on most
// surfaces, which in a software renderer is a good part of the frame. Of the
// lamps that do reach, the ones nearest (for their range) win.
#include <vector>

#include "engine/math/Math.h"

namespace eng {

// An axis-aligned box in world space.
struct WorldBox {
    Vector3 center;
    Vector3 extents;  // half sizes

    // From the eye (or a lamp) to the box's nearest point; 0 inside.
    float DistanceTo(Vector3 p) const;
};

struct LampReach {
    Vector3 position;
    float range = 0;
};

// The world box round the local box [min, max] of a mesh drawn with `model`.
WorldBox BoxAround(const Matrix4x4& model, Vector3 min, Vector3 max);

// Indices into `lamps` of at most `max` lamps reaching `box`, the most
// strongly reaching first (nearest for its range). Returns how many.
int LampsReaching(const std::vector<LampReach>& lamps, const WorldBox& box, int max, int* out);

}  // namespace eng
