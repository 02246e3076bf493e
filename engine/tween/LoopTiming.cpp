#include "engine/tween/LoopTiming.h"

#include <cmath>

namespace eng {
namespace {

// The end point of loop `index` when it is played to its end.
float EndOfLoop(int index, LoopType type) { return (type == LoopType::Yoyo && index % 2 == 1) ? 0.0f : 1.0f; }

}  // namespace

LoopPosition MapLoopTime(double elapsed, float duration, int loops, LoopType type) {
    LoopPosition p;
    const bool endless = loops < 0;
    const int total = endless ? 0 : (loops == 0 ? 1 : loops);
    if (elapsed < 0.0) elapsed = 0.0;
    if (duration <= 0.0f) {
        // Nothing to interpolate: an endless zero-length tween sits at its end;
        // a counted one plays all its loops in one go.
        p.completedLoops = endless ? 0 : total;
        p.finished = !endless;
        p.t = EndOfLoop(endless ? 0 : total - 1, type);
        return p;
    }
    const double whole = std::floor(elapsed / duration);
    int index = whole > 1e9 ? 1000000000 : static_cast<int>(whole);
    if (!endless && index >= total) {
        p.completedLoops = total;
        p.finished = true;
        p.t = EndOfLoop(total - 1, type);
        return p;
    }
    float local = static_cast<float>((elapsed - index * static_cast<double>(duration)) / duration);
    if (local > 1.0f) local = 1.0f;
    if (local < 0.0f) local = 0.0f;
    p.completedLoops = index;
    p.t = (type == LoopType::Yoyo && index % 2 == 1) ? 1.0f - local : local;
    return p;
}

}  // namespace eng
