// Cost of the tween phase with many tweens alive at once: a frame of 5,000
// looping transform tweens, and a frame in which 5,000 short tweens finish and
// are replaced from their completions (the chain pattern doors and lifts use).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr int kTweens = 5000;
// Serves both as the step length and as the duration of a chained tween, so one step covers such a
// tween from start to end.
constexpr float kFrame = 1.0f / 60.0f;

// The vector holds plain pointers and frees nothing, so callers keep the world alive for as long
// as they use them.
std::vector<eng::Transform*> MakeObjects(eng::World& world) {
    std::vector<eng::Transform*> out;
    out.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) out.push_back(world.CreateGameObject("t")->transform());
    return out;
}

void BM_FrameWith5000LoopingTweens(benchmark::State& state) {
    eng::World world;
    auto objects = MakeObjects(world);
    for (int i = 0; i < kTweens; ++i) {
        eng::Transform* t = objects[static_cast<size_t>(i)];
        // The remainder spreads four kinds of tween evenly: 5,000 / 4 gives 1,250 of each.
        switch (i % 4) {
            case 0: eng::DOLocalMove(t, {1, 2, 3}, 1.0f).SetLoops(-1, eng::LoopType::Yoyo); break;
            case 1: eng::DOLocalRotate(t, {0, 0, 360}, 2.0f, eng::RotateMode::FastBeyond360).SetLoops(-1); break;
            case 2: eng::DOScale(t, 2.0f, 0.5f).SetLoops(-1, eng::LoopType::Yoyo).SetEase(eng::Ease::OutBack); break;
            default: eng::DOLocalMoveY(t, 1.0f, 1.5f).SetLoops(-1).SetUpdate(true); break;
        }
    }
    // An untimed step, so work a tween does just on its first update stays out of the measured
    // loop.
    world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
    // Read after the loop, so the report shows how many tweens the system still holds at the end.
    state.counters["live"] = static_cast<double>(eng::TweenSystem::For(world).size());
}
BENCHMARK(BM_FrameWith5000LoopingTweens)->Unit(benchmark::kMicrosecond);

// The target alternates with the step: 0, 1, 0, 1 and so on. The completion captures its values by
// copy, because it runs long after this call has returned.
void Chain(eng::Transform* t, int step) {
    eng::DOLocalMoveX(t, static_cast<float>(step % 2), kFrame).OnComplete([t, step] { Chain(t, step + 1); });
}

void BM_FrameWith5000TweensFinishingAndRestarting(benchmark::State& state) {
    eng::World world;
    auto objects = MakeObjects(world);
    for (eng::Transform* t : objects) Chain(t, 0);
    world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_FrameWith5000TweensFinishingAndRestarting)->Unit(benchmark::kMicrosecond);

}  // namespace
