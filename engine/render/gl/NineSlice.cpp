/*
 * Cuts one axis into border, middle and border, pairing each position range with its texture
 * range.
 */
#include "engine/render/gl/NineSlice.h"

#include <algorithm>

namespace eng::gl {

std::array<SliceSpan, 3> SliceAxis(float length, float borderA, float borderB, float tex0, float tex1, float texA,
                                   float texB) {
    borderA = std::max(borderA, 0.0f);
    borderB = std::max(borderB, 0.0f);
    const float total = borderA + borderB;
    // Borders of 30 and 10 on a length of 20 get k = 0.5 and become 15 and 5, leaving an empty
    // middle.
    if (total > length && total > 0) {
        const float k = length / total;
        borderA *= k;
        borderB *= k;
    }
    const float range = tex1 - tex0;
    const float ta = tex0 + range * texA, tb = tex1 - range * texB;
    return {SliceSpan{0, borderA, tex0, ta}, SliceSpan{borderA, length - borderB, ta, tb},
            SliceSpan{length - borderB, length, tb, tex1}};
}

}  // namespace eng::gl
