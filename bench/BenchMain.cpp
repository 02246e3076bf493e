// Benchmarks start as the game does: every engine and game type registered.
#include <benchmark/benchmark.h>

#include "engine/EngineRegistration.h"
#include "engine/core/Registry.h"
#include "game/GameRegistration.h"

int main(int argc, char** argv) {
    eng::RegisterEngineTypes(eng::Registry::Get());
    game::RegisterGameTypes(eng::Registry::Get());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
