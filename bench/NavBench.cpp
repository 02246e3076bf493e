// Three chasers re-planning to a moving target every fixed step, on a map with
// a maze of walls so that paths turn several corners.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/TargetFollower.h"

using namespace eng;

namespace {

constexpr float kFixedStep = 0.02f;

NavMeshGeometry Maze() {
    NavMeshGeometry g;
    g.AddBox({0, -0.5f, 0}, {30, 0.5f, 30});
    // Staggered walls: every route from one side to the other zig-zags.
    for (int i = -2; i <= 2; ++i) {
        const float z = static_cast<float>(i) * 10.0f;
        const float x = (i % 2 == 0) ? -5.0f : 5.0f;
        g.AddBox({x, 1.5f, z}, {24, 1.5f, 0.5f});
    }
    return g;
}

// The target circles the map, crossing walls' gaps, so the chasers' paths keep changing.
Vector3 TargetAt(int step) {
    const float a = static_cast<float>(step) * kFixedStep * 0.3f;
    return {std::sin(a) * 25.0f, 0, std::cos(a) * 25.0f};
}

// Three chasers on the maze, all sent each fixed step to where `target` says.
template <class Target>
void RunThreeChasers(benchmark::State& state, Target target) {
    NavMesh mesh;
    if (!mesh.Build(Maze())) {
        state.SkipWithError("bake failed");
        return;
    }
    NavCrowd crowd(mesh);
    std::vector<int> ids;
    for (float x : {-20.0f, 0.0f, 20.0f}) ids.push_back(crowd.Add({x, 0, -25}, 0, {}));
    int step = 0;
    for (auto _ : state) {
        const Vector3 goal = target(step++);
        for (int id : ids) crowd.SetDestination(id, goal);
        crowd.Update(kFixedStep);
        benchmark::DoNotOptimize(crowd.Position(ids[0]));
    }
}

void BM_CrowdThreeAgentsRepathEveryStep(benchmark::State& state) { RunThreeChasers(state, TargetAt); }
BENCHMARK(BM_CrowdThreeAgentsRepathEveryStep);

// The same through the components, as the chasing monsters run in a map.
void BM_FollowersThreeAgentsRepathEveryStep(benchmark::State& state) {
    World world;
    GameObject* map = world.CreateGameObject("Map");
    auto* surface = map->AddComponent<NavMeshSurface>();
    if (!surface->BakeFrom(Maze())) {
        state.SkipWithError("bake failed");
        return;
    }
    GameObject* player = world.CreateGameObject("Player", map->transform());
    for (float x : {-20.0f, 0.0f, 20.0f}) {
        GameObject* m = world.CreateGameObject("Monster", map->transform());
        m->transform()->SetPosition({x, 0, -25});
        m->AddComponent<PathAgent>();
        m->AddComponent<TargetFollower>()->target = Ref<Transform>(player->transform());
    }
    int step = 0;
    for (auto _ : state) {
        player->transform()->SetPosition(TargetAt(step++));
        world.Step(kFixedStep);
    }
}
BENCHMARK(BM_FollowersThreeAgentsRepathEveryStep);

// Worst case: the target jumps far each step, so nothing of the old path is kept.
void BM_CrowdThreeAgentsFullReplanEveryStep(benchmark::State& state) {
    RunThreeChasers(state, [](int step) { return (step % 2) ? Vector3{-25, 0, 25} : Vector3{25, 0, 25}; });
}
BENCHMARK(BM_CrowdThreeAgentsFullReplanEveryStep);

// Baking a 40 x 40 m map with 169 free-standing pillars, as a map load would.
void BM_BakePillarField(benchmark::State& state) {
    NavMeshGeometry g;
    g.AddBox({0, -0.5f, 0}, {22, 0.5f, 22});
    for (int i = -6; i <= 6; ++i)
        for (int j = -6; j <= 6; ++j)
            g.AddBox({static_cast<float>(i) * 3.0f + ((j & 1) ? 1.5f : 0.0f), 1, static_cast<float>(j) * 3.0f},
                     {0.6f, 1, 0.6f}, Quaternion::Euler(0, 30, 0));
    for (auto _ : state) {
        NavMesh mesh;
        benchmark::DoNotOptimize(mesh.Build(g));
    }
}
BENCHMARK(BM_BakePillarField)->Unit(benchmark::kMillisecond);

// The maze with a door in each wall's gap: the bake with gates to mark, and
// switching every gate polygon shut and open again, as doors do at run time.
NavMeshGeometry GatedMaze() {
    NavMeshGeometry g = Maze();
    for (int i = -2; i <= 2; ++i) {
        const float z = static_cast<float>(i) * 10.0f;
        const float x = (i % 2 == 0) ? 22.0f : -22.0f;
        g.AddGateArea({x - 1.25f, 0, z - 0.1f}, {x + 1.25f, 2.5f, z + 0.1f}, i + 2);
    }
    return g;
}

void BM_BakeGatedMaze(benchmark::State& state) {
    const NavMeshGeometry g = GatedMaze();
    for (auto _ : state) {
        NavMesh mesh;
        benchmark::DoNotOptimize(mesh.Build(g));
    }
}
BENCHMARK(BM_BakeGatedMaze)->Unit(benchmark::kMillisecond);

void BM_GatesShutAndOpen(benchmark::State& state) {
    NavMesh mesh;
    mesh.Build(GatedMaze());
    bool shut = false;
    for (auto _ : state) {
        shut = !shut;
        for (size_t i = 0; i < mesh.gatePolygons().size(); ++i)
            benchmark::DoNotOptimize(mesh.SetGatePolygonBlocked(i, shut));
    }
    state.counters["gatePolygons"] = static_cast<double>(mesh.gatePolygons().size());
}
BENCHMARK(BM_GatesShutAndOpen);

}  // namespace
