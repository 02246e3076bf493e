// Rendered frames of stage 0 in play, through the renderer the window uses:
// the InGame scene with the pawn walking its route and the HUD on top, at the
// phone's two shapes (1280x720 landscape, 720x1280 portrait), plus a crowded
// view with 30 monsters chasing. Every frame waits until its pixels are drawn
// (a software rasteriser otherwise takes the frame on trust and draws it after
// the clock stops), so each time is a whole frame: the game step, the draws,
// the wait. Reported: the median frame (the benchmark's time), frames per
// second at that median, and the 95th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "PlayScene.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/FrameFence.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    const size_t k = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
    return v[k];
}

void RenderFrames(benchmark::State& state, int width, int height, int monsters) {
    eng::gl::OffscreenContext gl;
    std::string err;
    if (!gl.Create(width, height, &err)) {
        state.SkipWithError(("no GL context: " + err).c_str());
        return;
    }
    eng::SceneRenderer renderer;
    if (!renderer.Init(&err)) {
        state.SkipWithError(("renderer: " + err).c_str());
        return;
    }
    bench::PlayScene scene(bench::PlayOptions{monsters, 0});
    eng::CameraSystem::For(*scene.world).SetScreenSize(width, height);
    scene.world->System<eng::UiSystem>().SetScreenSize({float(width), float(height)});
    auto frame = [&] {
        scene.Frame();
        eng::CameraView view;
        if (eng::Camera* cam = eng::Camera::Main(*scene.world)) {
            view.position = cam->transform()->position();
            view.rotation = cam->transform()->rotation();
            view.fieldOfView = cam->fieldOfView;
            view.nearClip = cam->nearClipPlane;
            view.farClip = cam->farClipPlane;
        }
        renderer.RenderWorld(*scene.world, view, width, height);
        renderer.BeginOverlay(width, height);
        renderer.DrawUi(eng::BuildUiDrawList(*scene.world));
        gl.Swap();
        eng::gl::FrameFence::Finish();
    };
    for (int i = 0; i < 30; ++i) frame();  // textures and meshes uploaded, the walk under way
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        frame();
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        ms.push_back(s * 1000.0);
        state.SetIterationTime(s);
    }
    const double median = Percentile(ms, 0.5);
    state.counters["medianMs"] = median;
    state.counters["p95Ms"] = Percentile(ms, 0.95);
    state.counters["fps"] = median > 0 ? 1000.0 / median : 0.0;
    state.counters["meshDraws"] = renderer.stats().meshDraws;
}

void BM_Landscape(benchmark::State& state) { RenderFrames(state, 1280, 720, 1); }
void BM_Portrait(benchmark::State& state) { RenderFrames(state, 720, 1280, 1); }
void BM_Crowd(benchmark::State& state) { RenderFrames(state, 1280, 720, 30); }

// A fixed number of frames (about 10 s of play at 60 fps would be too long on
// two cores): enough for a stable median and a meaningful 95th percentile.
BENCHMARK(BM_Landscape)->Name("StageRender/1280x720")->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();
BENCHMARK(BM_Portrait)->Name("StageRender/720x1280")->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();
BENCHMARK(BM_Crowd)
    ->Name("StageRender/1280x720/30chasers")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseManualTime();

}  // namespace
