// Headless frames of play, in microseconds per frame on one core:
//   Chase/N   stage 0 continued from the playroom door, the pawn on a long walk
//             through the key door and the playroom, N monsters chasing it from
//             the stage's far ends (replanning through the door as it goes);
//   Stage0    the same walk with only the stage's own machinery (tweens, zones,
//             lamps, the HUD), no chaser.
// Counters tell that the run was a real one: goals of the walk reached, metres
// walked, how near the nearest chaser got, how many chasers stood on the mesh,
// and the store reads and writes per frame (a steady frame makes none).
#include <benchmark/benchmark.h>

#include "PlayScene.h"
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

}  // namespace
