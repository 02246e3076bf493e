#pragma once
// The world's input: one InputState per world, filled at the start of every
// frame (the Input phase) from the events the backend pushed and from the
// registered sources (scripts, test timelines).
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"

namespace eng {

class InputSystem : public WorldSystem {
public:
    static constexpr int kPhaseOrder = HookOrder::kInput;

    explicit InputSystem(World& world);

    InputState& state() { return state_; }
    // Sources are not owned; remove one before it dies.
    void AddSource(InputSource* source);
    void RemoveSource(InputSource* source);

private:
    void BeginFrame();

    World& world_;
    InputState state_;
    std::vector<InputSource*> sources_;
    std::vector<InputEvent> scratch_;
};

}  // namespace eng
