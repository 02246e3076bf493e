/*
 * Gathers input once per frame from a hook in the world's Input phase: each source is polled in
 * the order it was added, its events are queued, and only then does the state begin its frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace eng {

InputSystem::InputSystem(World& world) : world_(world) {
    world.AddPhaseHook(Phase::Input, kPhaseOrder, [this] { BeginFrame(); });
}

void InputSystem::AddSource(InputSource* source) {
    // A source added twice would be polled twice a frame.
    if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void InputSystem::RemoveSource(InputSource* source) { std::erase(sources_, source); }

void InputSystem::BeginFrame() {
    const Clock& clock = world_.clock();
    for (InputSource* s : sources_) {
        scratch_.clear();
        s->Poll(clock.frameCount, clock.unscaledDeltaTime, scratch_);
        state_.Push(scratch_);
    }
    state_.BeginFrame(clock.unscaledDeltaTime);
}

}  // namespace eng
