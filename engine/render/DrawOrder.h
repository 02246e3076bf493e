#pragma once
// The order the scene's draws go in.
//
// Solid surfaces go nearest first: a pixel already covered by something nearer
// fails the depth test before it is shaded, and shading is most of what a
// software rasteriser spends. Solid meshes whose texture has see-through
// texels blend with what is behind them, so they follow the fully solid ones
// in the order they came. See-through surfaces go last, far to near, so what
// lies behind them is already drawn.
#include <algorithm>
#include <vector>

namespace eng {

// Draw needs `float distance` (from the eye to the nearest point of its
// bounds) and `surface.blend`.
template <class Draw>
void OrderSolidDraws(std::vector<Draw>& draws) {
    std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
        if (a.surface.blend != b.surface.blend) return !a.surface.blend;
        return !a.surface.blend && a.distance < b.distance;
    });
}

template <class Draw>
void OrderSeeThroughDraws(std::vector<Draw>& draws) {
    std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) { return a.distance > b.distance; });
}

}  // namespace eng
