/*
 * Forwards the static time and random calls to the current world's clock and random source. With
 * no current world they use function-local fallbacks, so calls still work and settings made then
 * land in the fallback clock.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace eng {
namespace {
Clock& C() {
    static Clock fallback;
    World* w = World::Current();
    return w ? w->clock() : fallback;
}
RandomSource& R() {
    static RandomSource fallback;
    World* w = World::Current();
    return w ? w->random() : fallback;
}
}  // namespace

float Time::deltaTime() { return C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
float Time::timeScale() { return C().timeScale; }
// Negative scales become 0, so -0.5 stores 0.
void Time::SetTimeScale(float s) { C().timeScale = s < 0.0f ? 0.0f : s; }
// Narrowing to float coarsens large times: from 131072 seconds on, neighbouring values are 1/64
// second apart.
float Time::time() { return static_cast<float>(C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtimeSinceStartup); }
int64_t Time::frameCount() { return C().frameCount; }
void Time::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }
int Time::targetFrameRate() { return C().targetFrameRate; }

int Random::Range(int a, int b) { return R().Range(a, b); }
float Random::Range(float a, float b) { return R().Range(a, b); }
float Random::value() { return R().value(); }

}  // namespace eng
