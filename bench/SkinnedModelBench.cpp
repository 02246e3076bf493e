// What the modelled creatures cost. Pose: the CPU side of one creature's
// frame (sampling its clip through the node hierarchy and building its joint
// matrices), per model. Draw: whole frames at 1280x720 of a lit room holding
// 1, 10 or 30 animated creatures (kangaroos, WOBWOBs and combined jesters in
// turn), every frame waited for until its pixels are drawn; the same count of
// plain boxes is the baseline the skinning is measured against. Reported: the
// median frame (the benchmark's time), fps at that median and the 95th
// percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "FrameStats.h"
#include "OffscreenRenderer.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/FrameFence.h"

namespace {

using Clock = std::chrono::steady_clock;
const char* const kCreatures[] = {"Kangaroo", "WobWob", "JesterCombined"};

// The repository's content, found as the other benchmarks find it.
void UseContent() {
    const char* src = std::getenv("GAME_SOURCE_DIR");
    const std::filesystem::path root =
        src ? std::filesystem::path(src) : std::filesystem::path(__FILE__).parent_path().parent_path();
    eng::AssetDatabase::Get().SetRoot((root / "content").string());
}

void BM_Pose(benchmark::State& state) {
    UseContent();
    const char* name = kCreatures[state.range(0)];
    std::string error;
    auto mesh = eng::AssetDatabase::Get().Load<eng::Mesh>(name, &error);
    if (!mesh || mesh->animations.empty()) {
        state.SkipWithError(("no model: " + error).c_str());
        return;
    }
    state.SetLabel(name);
    std::vector<eng::Matrix4x4> pose, joints;
    float t = 0;
    for (auto _ : state) {
        mesh->Pose(0, t, pose);
        mesh->JointMatrices(0, pose, joints);
        benchmark::DoNotOptimize(joints.data());
        t += 1.0f / 60.0f;
        if (t > mesh->animations[0].duration) t = 0;
    }
}

void Draw(benchmark::State& state, bool skinned) {
    const int count = int(state.range(0));
    const int width = 1280, height = 720;
    bench::OffscreenRenderer offscreen;
    if (!offscreen.Start(state, width, height)) return;
    eng::SceneRenderer& renderer = offscreen.renderer;
    UseContent();
    eng::World world;
    world.MakeCurrent();
    world.CreateGameObject("Settings")->AddComponent<eng::RenderSettings>();
    world.CreateGameObject("Sun")->AddComponent<eng::Light>();
    struct Actor {
        eng::MeshRenderer* renderer;
        float length;
    };
    std::vector<Actor> actors;
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = world.CreateGameObject("Creature");
        // Six to a row, rows going away from the camera.
        go->transform()->SetPosition({float(i % 6) * 1.6f - 4.0f, 0, 4.0f + float(i / 6) * 2.5f});
        go->transform()->SetRotation(eng::Quaternion::Euler(0, 180, 0));
        auto* r = go->AddComponent<eng::MeshRenderer>();
        float length = 1;
        if (skinned) {
            r->mesh = kCreatures[i % 3];
            std::string err;
            auto mesh = eng::AssetDatabase::Get().Load<eng::Mesh>(r->mesh, &err);
            if (!mesh || mesh->animations.empty()) {
                state.SkipWithError(("no model: " + err).c_str());
                return;
            }
            r->animation = 0;
            length = std::max(mesh->animations[0].duration, 0.1f);
        } else {
            go->transform()->SetLocalScale({0.6f, 1.8f, 0.6f});
        }
        actors.push_back({r, length});
    }
    eng::CameraView view;
    view.position = {0, 1.6f, -2};
    float t = 0;
    auto frame = [&] {
        t += 1.0f / 60.0f;
        for (Actor& a : actors) a.renderer->animationTime = std::fmod(t, a.length);
        renderer.RenderWorld(world, view, width, height);
        offscreen.gl.Swap();
        eng::gl::FrameFence::Finish();
    };
    for (int i = 0; i < 10; ++i) frame();  // meshes uploaded
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        frame();
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        ms.push_back(s * 1000.0);
        state.SetIterationTime(s);
    }
    const double median = bench::Percentile(ms, 0.5);
    state.counters["medianMs"] = median;
    state.counters["p95Ms"] = bench::Percentile(ms, 0.95);
    state.counters["fps"] = median > 0 ? 1000.0 / median : 0.0;
    state.counters["meshDraws"] = renderer.stats().meshDraws;
}

void BM_SkinnedDraw(benchmark::State& state) { Draw(state, true); }
void BM_BoxDraw(benchmark::State& state) { Draw(state, false); }

BENCHMARK(BM_Pose)->Name("SkinnedModel/Pose")->DenseRange(0, 2);
BENCHMARK(BM_SkinnedDraw)
    ->Name("SkinnedModel/Draw/creatures")
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->UseManualTime();
BENCHMARK(BM_BoxDraw)
    ->Name("SkinnedModel/Draw/boxes")
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->UseManualTime();

}  // namespace
