#pragma once
// Where a looping tween stands after some playing time: which loop it is in, how
// far through that loop, and whether it has finished. Pure arithmetic, shared by
// the tween runner and its tests.
namespace eng {

enum class LoopType {
    Restart,  // every loop runs start -> end again
    Yoyo,     // odd loops run back from end to start
};

struct LoopPosition {
    float t = 0.0f;          // normalised time within the loop, 0..1, already reversed on yoyo returns
    int completedLoops = 0;  // whole loops played so far
    bool finished = false;   // every loop has been played (never for endless loops)
};

// `elapsed` is the playing time after the delay. `loops` < 0 loops forever; 0 and
// 1 both play once. A zero duration finishes at once at its end point.
LoopPosition MapLoopTime(double elapsed, float duration, int loops, LoopType type);

}  // namespace eng
