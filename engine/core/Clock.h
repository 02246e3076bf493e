#pragma once
// The world's clocks for one frame. Scaled time stands still at time scale 0;
// unscaled time always runs.
#include <cstdint>

namespace eng {

struct Clock {
    float deltaTime = 0.0f;  // scaled; the fixed step length inside fixed steps
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch never runs more fixed steps than this covers
    double time = 0.0;                     // scaled time since the world started
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;  // never reset; the headless runner simulates it
    double fixedTime = 0.0;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedTimeStep = false;
};

}  // namespace eng
