#pragma once
// Splitting a stretched image into three spans per axis so its borders keep
// their size: the middle span takes up the stretch. Borders that do not fit
// shrink together, as the editor's sliced images do.
#include <array>

namespace eng::gl {

struct SliceSpan {
    float p0, p1;  // position along the axis
    float t0, t1;  // texture coordinate
};

// `length` is the drawn size; `borderA`/`borderB` the border sizes in the same
// units; `texA`/`texB` the borders as fractions of the texture range [tex0, tex1].
std::array<SliceSpan, 3> SliceAxis(float length, float borderA, float borderB, float tex0, float tex1, float texA,
                                   float texB);

}  // namespace eng::gl
