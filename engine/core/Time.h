#pragma once
// Game-code access to the running world's clocks and random source, in the
// style the components were written in (Time::deltaTime(), Random::Range(...)).
#include <cstdint>

namespace eng {

struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static int64_t frameCount();
    static void SetTargetFrameRate(int fps);
    static int targetFrameRate();
};

struct Random {
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

}  // namespace eng
