// Rendered frames of stage 0 in play, through the renderer the window uses:
// the InGame scene with the pawn walking its route and the HUD on top, at the
// phone's two shapes (1280x720 landscape, 720x1280 portrait), plus a crowded
// view with 30 monsters chasing; each at the default drawing scale of the 3D
// view (scale:0) and at full scale (scale:100). Every frame waits until its pixels are drawn
// (a software rasteriser otherwise takes the frame on trust and draws it after
// the clock stops), so each time is a whole frame: the game step, the draws,
// the wait. Reported: the median frame (the benchmark's time), frames per
// second at that median, and the 95th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "FrameStats.h"
#include "OffscreenRenderer.h"
#include "PlayScene.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/FrameFence.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "game/storage/FrameSettings.h"

namespace {

using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void RenderFrames(benchmark::State& state, int width, int height, int monsters, float scale) {
    bench::OffscreenRenderer offscreen;
    if (!offscreen.Start(state, width, height)) return;
    eng::SceneRenderer& renderer = offscreen.renderer;
    bench::PlayScene scene(bench::PlayOptions{monsters, 0});
    eng::CameraSystem::For(*scene.world).SetScreenSize(width, height);
    scene.world->System<eng::UiSystem>().SetScreenSize({float(width), float(height)});
    renderer.SetRenderScale(scale);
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
        offscreen.gl.Swap();
        eng::gl::FrameFence::Finish();
    };
    for (int i = 0; i < 30; ++i) frame();  // textures and meshes uploaded, the walk under way
    std::vector<double> ms;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        const auto start = Clock::now();
        frame();
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        ms.push_back(s * 1000.0);
        state.SetIterationTime(s);
    }
    const double cpuMs = (ProcessCpuSeconds() - cpuStart) * 1000.0 / double(std::max<size_t>(ms.size(), 1));
    const double median = bench::Percentile(ms, 0.5);
    // The rasteriser's threads and the game's together: steadier than the
    // clock on a busy machine, and on two free cores about twice the frame.
    state.counters["cpuMsPerFrame"] = cpuMs;
    state.counters["medianMs"] = median;
    state.counters["p95Ms"] = bench::Percentile(ms, 0.95);
    state.counters["fps"] = median > 0 ? 1000.0 / median : 0.0;
    state.counters["meshDraws"] = renderer.stats().meshDraws;
}

// The 3D view at the game's default drawing scale (what a player sees unless
// the settings change it) and at full scale.
float Scale(const benchmark::State& state) { return state.range(0) == 100 ? 1.0f : game::kDefaultRenderScale; }

void BM_Landscape(benchmark::State& state) { RenderFrames(state, 1280, 720, 1, Scale(state)); }
void BM_Portrait(benchmark::State& state) { RenderFrames(state, 720, 1280, 1, Scale(state)); }
void BM_Crowd(benchmark::State& state) { RenderFrames(state, 1280, 720, 30, Scale(state)); }

// A fixed number of frames (5 s of play): enough for a stable median and a
// meaningful 95th percentile without minutes per case on two cores. The
// argument is the scale in percent, 0 for the default.
BENCHMARK(BM_Landscape)
    ->Name("StageRender/1280x720")
    ->ArgName("scale")
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseManualTime();
BENCHMARK(BM_Portrait)
    ->Name("StageRender/720x1280")
    ->ArgName("scale")
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseManualTime();
BENCHMARK(BM_Crowd)
    ->Name("StageRender/1280x720/30chasers")
    ->ArgName("scale")
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseManualTime();

}  // namespace
