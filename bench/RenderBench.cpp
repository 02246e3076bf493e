// Frames per second of the scene renderer at 1280x720 offscreen: a few
// hundred lit primitives with shared and per-renderer materials, one
// highlighted item, fog, plus a small UI overlay; optionally through the
// television filter. Each iteration is one full frame including the swap.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ScreenFilter.h"
#include "engine/render/gl/OffscreenContext.h"

namespace {

// Used for the context, the scene pass and the overlay alike, so the three agree on size.
constexpr int kWidth = 1280, kHeight = 720;

// Fills the world with count props in a fixed arrangement, so runs with the same arguments draw
// the same scene.
void BuildRoom(eng::World& world, int count, bool cubesOnly) {
    world.CreateGameObject("Settings")->AddComponent<eng::RenderSettings>();
    eng::GameObject* sun = world.CreateGameObject("Sun");
    sun->transform()->SetRotation(eng::Quaternion::Euler(50, -30, 0));
    sun->AddComponent<eng::Light>();
    auto stone = std::make_shared<eng::Material>();
    stone->name = "Stone";
    stone->color = eng::Color{0.6f, 0.6f, 0.55f, 1};
    const char* meshes[] = {"Cube", "Sphere", "Capsule", "Cylinder"};
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = world.CreateGameObject("Prop");
        // Props fill rows of 20, five rows to a layer, with layers 3 units apart in depth. Prop
        // 137 lands at x = 7, y = -1, z = 7.
        go->transform()->SetPosition({float(i % 20) - 10.0f, float((i / 20) % 5) - 2.0f, 4.0f + float(i / 100) * 3});
        go->transform()->SetRotation(eng::Quaternion::Euler(float(i * 7), float(i * 13), 0));
        go->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
        auto* r = go->AddComponent<eng::MeshRenderer>();
        r->mesh = cubesOnly ? "Cube" : meshes[i % 4];
        r->SetSharedMaterial(stone);
        // Done after the shared stone is assigned, since material() gives this renderer its own
        // copy to recolour. With 100 props, 10 turn red and the rest keep sharing stone.
        if (i % 10 == 0) r->material()->color = eng::Color{0.8f, 0.2f, 0.2f, 1};  // own copies on some
        if (i == 0) go->AddComponent<eng::HighlightEffect>()->innerGlow = 1;
    }
}

void RenderFrames(benchmark::State& state, bool tv, bool cubesOnly = false) {
    // Declared before the renderer, so it is destroyed after it and the renderer's cleanup still
    // has a context.
    eng::gl::OffscreenContext context;
    std::string error;
    if (!context.Create(kWidth, kHeight, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::World world;
    BuildRoom(world, int(state.range(0)), cubesOnly);
    // This object carries just the filter; the viewpoint comes from the CameraView below.
    if (tv) world.CreateGameObject("Camera")->AddComponent<eng::ScreenFilter>();
    eng::SceneRenderer renderer;
    // Runs once the context has been created, because the renderer's setup needs GL.
    if (!renderer.Init(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::CameraView view;
    view.position = {0, 0, -8};
    // One half-transparent panel and one line of text, built once and drawn again each frame, so
    // building the list is not timed.
    std::vector<eng::UiDrawItem> ui(2);
    ui[0].centre = {120, 120};
    ui[0].size = {160, 160};
    ui[0].color = eng::Color{1, 1, 1, 0.5f};
    ui[1].kind = eng::UiDrawItem::Kind::Text;
    ui[1].text = "Batteries 3/4";
    ui[1].fontSize = 32;
    ui[1].centre = {640, 680};
    ui[1].size = {600, 60};
    ui[1].color = eng::Color::white();
    // The world is never stepped here, so the loop measures drawing an unchanging scene, not game
    // logic.
    for (auto _ : state) {
        renderer.RenderWorld(world, view, kWidth, kHeight);
        renderer.BeginOverlay(kWidth, kHeight);
        renderer.DrawUi(ui);
        context.Swap();
    }
    // kIsRate divides the frame count by the elapsed time, which UseRealTime below makes
    // wall-clock time.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = renderer.stats().meshDraws;
}

void BM_SceneFrame(benchmark::State& state) { RenderFrames(state, false); }
void BM_SceneFrameWithScreenFilter(benchmark::State& state) { RenderFrames(state, true); }
// Cubes only: comparable with the bare GL probe (200 cubes, one draw each).
void BM_CubesFrame(benchmark::State& state) { RenderFrames(state, false, true); }

}  // namespace

// The argument is the prop count: 100 fills one depth layer and 300 fills three. Wall-clock time
// also counts waits that CPU time would miss.
BENCHMARK(BM_SceneFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SceneFrameWithScreenFilter)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CubesFrame)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
