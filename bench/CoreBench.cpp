// The object model's running costs: a frame of many behaviours, instantiating
// and destroying a large template, and reading a content file.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Minimal per-frame work: at the default speed, a delta of 1/60 s adds 1.5 to the angle.
class Spinner : public Component {
public:
    float speed = 90.0f;
    void Update() override { angle += speed * Time::deltaTime(); }
    float angle = 0.0f;
};

// Temporary content folder for one benchmark run, its process id in the name to keep simultaneous
// runs apart. Construct it before loading "Big", since the constructor writes the template and
// points the asset database here; the destructor deletes the folder.
struct BenchContent {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("bench-content-" + std::to_string(getpid()));
    BenchContent() {
        Registry& r = Registry::Get();
        // Each benchmark call builds a new BenchContent in the same process, so the type is
        // registered behind a guard.
        if (r.FirstTime("bench spinner")) r.Component<Spinner>("BenchSpinner").Field("speed", &Spinner::speed);
        std::filesystem::create_directories(root / "templates");
        std::filesystem::create_directories(root / "scenes");
        // 1,000 objects: 10 rows of 99 children under one root (plus the row objects).
        std::ofstream f(root / "templates/Big.json");
        f << R"({"name": "Big", "children": [)";
        for (int r = 0; r < 10; ++r) {
            f << (r ? "," : "") << R"({"name": "Row)" << r << R"(", "id": "row)" << r << R"(", "children": [)";
            // 10 x 99 = 990 cells plus 10 rows make the 1,000; the root comes on top. Only cells
            // carry a spinner.
            for (int c = 0; c < 99; ++c)
                f << (c ? "," : "") << R"({"name": "Cell", "position": [)" << c << R"(, 0, )" << r
                  << R"(], "components": [{"type": "BenchSpinner", "speed": 45}]})";
            f << "]}";
        }
        f << "]}";
        AssetDatabase::Get().SetRoot(root.string());
    }
    ~BenchContent() { std::filesystem::remove_all(root); }
};

void BM_FrameWith10000Behaviours(benchmark::State& state) {
    World w;
    for (int i = 0; i < 10000; ++i) w.CreateGameObject("b")->AddComponent<Spinner>();
    // An untimed first step keeps start-up work out of the measured frames.
    w.Step(1.0f / 60.0f);
    for (auto _ : state) w.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith10000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroy1000ObjectTemplate(benchmark::State& state) {
    BenchContent content;
    World w;
    // Loaded once before the loop, so the timing covers instantiating, destroying and one world
    // step, not file reading.
    auto t = AssetDatabase::Get().Load<Template>("Big");
    for (auto _ : state) {
        GameObject* go = Instantiate(t);
        w.Destroy(go);
        w.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_InstantiateAndDestroy1000ObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_LoadContentFile(benchmark::State& state) {
    BenchContent content;
    for (auto _ : state) {
        // Without clearing the cache, later iterations could get the stored template instead of
        // reading the file again; the clearing itself is timed too.
        AssetDatabase::Get().ClearCache();
        auto t = AssetDatabase::Get().Load<Template>("Big");
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_LoadContentFile)->Unit(benchmark::kMicrosecond);

}  // namespace
