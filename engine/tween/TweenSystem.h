#pragma once
// The world's tweens: one runner per world, stepped in the world's tween phase
// (after the timed sequences, before the animators) with the frame's scaled and
// real time.
#include "engine/core/World.h"
#include "engine/tween/TweenRunner.h"

namespace eng {

class TweenSystem : public WorldSystem {
public:
    explicit TweenSystem(World& world);

    TweenRunner& runner() { return runner_; }

    static TweenRunner& For(World& world) { return world.System<TweenSystem>().runner_; }

private:
    TweenRunner runner_;
};

}  // namespace eng
