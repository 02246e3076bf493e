#pragma once
// A GL context without a window and a started renderer, for the benchmarks
// that draw whole frames; a machine that has neither skips the benchmark and
// says why.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/OffscreenContext.h"

namespace bench {

struct OffscreenRenderer {
    eng::gl::OffscreenContext gl;
    eng::SceneRenderer renderer;

    bool Start(benchmark::State& state, int width, int height) {
        std::string err;
        if (!gl.Create(width, height, &err)) {
            state.SkipWithError(("no GL context: " + err).c_str());
            return false;
        }
        if (!renderer.Init(&err)) {
            state.SkipWithError(("renderer: " + err).c_str());
            return false;
        }
        return true;
    }
};

}  // namespace bench
