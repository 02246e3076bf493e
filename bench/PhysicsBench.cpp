// Physics costs that matter per frame: the selection ray against a full level,
// and one fixed step of a busy map (trigger zones, moving bodies, the pawn).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

using namespace eng;

namespace {

// Counts contact handler calls so delivery is part of the measured work.
class ContactCounter : public Component {
public:
    int calls = 0;
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerStay(Collider&) override { ++calls; }
    void OnTriggerExit(Collider&) override { ++calls; }
    void OnCollisionEnter(Collision&) override { ++calls; }
};

// The box is sized through the collider and the transform's scale is left alone, so the sizes
// passed in are world units. The object is returned so that callers can add a body, a counter or a
// layer to it.
GameObject* Box(World& w, Vector3 at, Vector3 size, bool trigger = false) {
    GameObject* go = w.CreateGameObject("Box");
    go->transform()->SetPosition(at);
    auto* b = go->AddComponent<BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
    return go;
}

// A 2,000-collider level: floor tiles, walls, props and some zones on the
// ignore-raycast layer, spread over 100 x 100 units.
void BuildLevel(World& w) {
    // Both loops advance n: the floor takes 400 colliders, and the second loop adds the remaining
    // 1,600.
    int n = 0;
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z, ++n) Box(w, {x * 5.0f, -0.5f, z * 5.0f}, {5, 1, 5});
    for (int i = 0; n < 2000; ++i, ++n) {
        // Fixed strides wrapped at 100 scatter the boxes without a random source, so each run gets
        // the same level. For example, i = 14 gives 102.34, which wraps to x = 2.34.
        const float x = std::fmod(i * 7.31f, 100.0f);
        const float z = std::fmod(i * 3.77f, 100.0f);
        // Kind 0 is a wall 3 high, centred at 1.5 to stand on the floor's top at y = 0. Kinds 1
        // and 2 are solid props, and kind 3 is a trigger of the props' size.
        const int kind = i % 4;
        GameObject* go = Box(w, {x, kind == 0 ? 1.5f : 0.5f, z},
                             kind == 0 ? Vector3{4, 3, 0.3f} : Vector3{0.6f, 1, 0.6f}, kind == 3);
        if (kind == 3) go->layer = Physics::IgnoreRaycastLayer;
    }
}

void BM_Raycast1000InLevel(benchmark::State& state) {
    World w;
    BuildLevel(w);
    // Stepped once before timing, so work done on the world's first step stays out of the
    // measurement.
    w.Step(0.02f);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // A thousand steps of 0.0628 radians go about ten times round a circle of radius 40,
            // which keeps the origins over the floor.
            const float a = i * 0.0628f;
            const Vector3 origin{50 + std::cos(a) * 40, 1.6f, 50 + std::sin(a) * 40};
            // The slight downward tilt drops a 10-unit ray by about 1.48, from 1.6 to roughly
            // 0.12. It ends just above the floor, so hits come from walls and props.
            const Vector3 dir = Vector3{std::cos(a * 3.1f), -0.15f, std::sin(a * 3.1f)}.normalized();
            RaycastHit hit;
            hits += Physics::Raycast(origin, dir, hit, 10.0f) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Raycast1000InLevel)->Unit(benchmark::kMicrosecond);

void BM_StepWith50TriggersAnd20Bodies(benchmark::State& state) {
    World w;
    Box(w, {0, -0.5f, 0}, {80, 1, 80});
    auto* counter = w.CreateGameObject("Counter")->AddComponent<ContactCounter>();
    for (int i = 0; i < 50; ++i) {
        // Ten columns and five rows, 6 apart, of zones 3 wide: x runs from -27 to 27 and z from
        // -12 to 12.
        GameObject* zone = Box(w, {(i % 10) * 6.0f - 27, 1, (i / 10) * 6.0f - 12}, {3, 2, 3}, true);
        zone->AddComponent<ContactCounter>();
    }
    std::vector<Rigidbody*> dynamic;
    std::vector<Transform*> movers;
    for (int i = 0; i < 20; ++i) {
        // Bodies use the zones' columns and the rows at z = -6 and 6, so each starts in line with
        // a zone, at one of three heights.
        GameObject* go = Box(w, {(i % 10) * 6.0f - 27, 1.5f + (i % 3), (i / 10) * 12.0f - 6}, {1, 1, 1});
        auto* rb = go->AddComponent<Rigidbody>();
        if (i % 2 == 0) {
            rb->isKinematic = true;  // carriages and agent-driven monsters
            movers.push_back(go->transform());
        } else {
            dynamic.push_back(rb);
        }
    }
    GameObject* pawn = w.CreateGameObject("Player");
    auto* cc = pawn->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    PhysicsSystem& physics = w.System<PhysicsSystem>();

    int step = 0;
    for (auto _ : state) {
        const float t = step * 0.02f;
        // Adding i to the angle spreads the movers along one looping path through the zones'
        // height, so they keep entering and leaving triggers.
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->SetPosition({std::cos(t + i) * 25, 1, std::sin(t * 0.7f + i) * 10});
        // Every 100 steps, or 2 seconds of simulated time, the dynamic bodies are kicked upward
        // again so they don't just lie at rest.
        if (step % 100 == 0)
            for (Rigidbody* rb : dynamic) rb->AddForce({0, 6, 1}, ForceMode::VelocityChange);
        cc->Move({std::cos(t) * 0.2f, -0.1f, std::sin(t) * 0.2f});
        // Physics is stepped directly instead of through World::Step, so the time covers the
        // physics step plus the moves above.
        physics.FixedStep();
        ++step;
    }
    benchmark::DoNotOptimize(counter->calls);
}
BENCHMARK(BM_StepWith50TriggersAnd20Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
