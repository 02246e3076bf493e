// One frame of play: the InGame scene with Map1 loaded, the player walking in
// a slow circle and the monster chasing it on the map's navigation mesh,
// headless. Reported in microseconds per frame.
#include <benchmark/benchmark.h>

#include "PlayScene.h"

using namespace eng;
using namespace game;
using bench::PlayScene;

namespace {

void BM_GameFrame(benchmark::State& state) {
    PlayScene scene;
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.pawn->transform()->position());
    }
    const Vector3 gap = scene.monster->transform()->position() - scene.pawn->transform()->position();
    state.counters["chaseGap"] = gap.magnitude();
    state.counters["pawnY"] = scene.pawn->transform()->position().y;
    UIManager* ui = UIManager::ins;
    state.counters["hudShown"] = ui && ui->gamePlay && ui->gamePlay->gameObject()->activeInHierarchy() ? 1 : 0;
    state.counters["monsterOnMesh"] = scene.monster->pathAgent && scene.monster->pathAgent->isOnNavMesh() ? 1 : 0;
}
BENCHMARK(BM_GameFrame)->Name("GameFrame")->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
