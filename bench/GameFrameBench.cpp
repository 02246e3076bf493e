// Headless frames of play, in microseconds per frame on one core:
//   Chase/N   stage 0 continued from the playroom door, the pawn on a long walk
//             through the key door and the playroom, N monsters chasing it from
//             the stage's far ends (replanning through the door as it goes);
//   Stage0    the same walk with only the stage's own machinery (tweens, zones,
//             lamps, the HUD), no chaser.
//   Stage/N   stage N played from its start to its end by its shipped script
//             (stage 1's depot puzzle, trolley ride, kangaroo and train crash;
//             stage 2's garden with its jesters and biting flowers and the pump
//             works; stage 3's thorns, jumping poles, fans, valve and monster):
//             every frame of the play timed without the scripted player's own
//             lookups; the time shown is the median frame, with the 95th
//             percentile and the slowest frame (a stage change) beside it.
// Counters tell that the run was a real one: goals of the walk reached, metres
// walked, how near the nearest chaser got, how many chasers stood on the mesh,
// and the store reads and writes per frame (a steady frame makes none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "FrameStats.h"
#include "PlayScene.h"
#include "StagePlay.h"
#include "engine/storage/KeyValueStore.h"

using bench::PlayOptions;
using bench::PlayScene;

namespace {

void Run(benchmark::State& state, PlayOptions options) {
    PlayScene scene(options);
    scene.Step(60);  // past the first second: the chase is under way
    const unsigned long long storeBefore = game::Prefs::Store().accesses();
    const double walkedBefore = scene.walked;
    const int goalsBefore = scene.goalsReached;
    const int catchesBefore = scene.catches;
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.pawn->transform()->position());
    }
    const double frames = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["goals"] = scene.goalsReached - goalsBefore;
    state.counters["walkedM"] = scene.walked - walkedBefore;
    state.counters["catches"] = scene.catches - catchesBefore;
    state.counters["nearestChaserM"] = scene.monsters.empty() ? 0.0f : scene.NearestChaser();
    state.counters["onMesh"] = scene.MonstersOnMesh();
    state.counters["storePerFrame"] = double(game::Prefs::Store().accesses() - storeBefore) / frames;
    game::UIManager* ui = game::UIManager::ins;
    state.counters["hudShown"] = ui && ui->gamePlay && ui->gamePlay->gameObject()->activeInHierarchy() ? 1 : 0;
}

void BM_Chase(benchmark::State& state) { Run(state, PlayOptions{int(state.range(0)), 0}); }
BENCHMARK(BM_Chase)
    ->Name("GameFrame/Chase")
    ->Arg(1)
    ->Arg(3)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

void BM_Stage0(benchmark::State& state) { Run(state, PlayOptions{0, 0}); }
BENCHMARK(BM_Stage0)->Name("GameFrame/Stage0")->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The loading screen, the home screen and Continue come first: the stage is
// on the screen by frame 603 of every stage script.
constexpr int kFramesBeforeTheStage = 620;

void BM_Stage(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        bench::StagePlay play(int(state.range(0)));
        if (!play.error().empty()) {
            state.SkipWithError(play.error().c_str());
            return;
        }
        for (int i = 0; i < kFramesBeforeTheStage && !play.over(); ++i) play.Frame();
        const unsigned long long storeBefore = game::Prefs::Store().accesses();
        std::vector<double> us;
        while (!play.over()) {
            const auto start = Clock::now();
            play.Frame();
            const double s = std::chrono::duration<double>(Clock::now() - start).count() - play.scriptSeconds();
            us.push_back(s * 1e6);
        }
        if (play.failed()) {
            state.SkipWithError(("the stage script stopped: " + play.scriptError()).c_str());
            return;
        }
        const double median = bench::Percentile(us, 0.5);
        state.SetIterationTime(median * 1e-6);
        state.counters["frames"] = double(us.size());
        state.counters["p95Us"] = bench::Percentile(us, 0.95);
        state.counters["maxUs"] = us.empty() ? 0.0 : *std::max_element(us.begin(), us.end());
        // Saves, progress keys and settings as the stage writes them: far fewer than frames.
        state.counters["storePerFrame"] =
            double(game::Prefs::Store().accesses() - storeBefore) / double(std::max<size_t>(us.size(), 1));
    }
}
BENCHMARK(BM_Stage)
    ->Name("GameFrame/Stage")
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
