// Rendered frames per second of the playable stage at 1280x720 in the software
// renderer: the InGame scene with Map1 in play, the HUD on top, through the
// same renderer the window uses.
#include <benchmark/benchmark.h>

#include "PlayScene.h"
#include "engine/camera/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/ui/UiDrawList.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

void BM_StageRenderFps(benchmark::State& state) {
    eng::gl::OffscreenContext gl;
    std::string err;
    if (!gl.Create(kWidth, kHeight, &err)) {
        state.SkipWithError(("no GL context: " + err).c_str());
        return;
    }
    eng::SceneRenderer renderer;
    if (!renderer.Init(&err)) {
        state.SkipWithError(("renderer: " + err).c_str());
        return;
    }
    bench::PlayScene scene;
    for (auto _ : state) {
        scene.Frame();
        eng::CameraView view;
        if (eng::Camera* cam = eng::Camera::Main(*scene.world)) {
            view.position = cam->transform()->position();
            view.rotation = cam->transform()->rotation();
            view.fieldOfView = cam->fieldOfView;
        }
        renderer.RenderWorld(*scene.world, view, kWidth, kHeight);
        renderer.BeginOverlay(kWidth, kHeight);
        renderer.DrawUi(eng::BuildUiDrawList(*scene.world));
        gl.Swap();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["meshDraws"] = renderer.stats().meshDraws;
}
BENCHMARK(BM_StageRenderFps)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
