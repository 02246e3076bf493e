#pragma once
// Steps every enabled animator once per frame in the animator phase.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

class Animator;

class AnimatorSystem : public WorldSystem {
public:
    explicit AnimatorSystem(World& world);
    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Step();

private:
    World& world_;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace eng
