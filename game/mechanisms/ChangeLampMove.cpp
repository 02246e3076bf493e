/*
 * Blinks a lamp between two colours, on its mesh and its light together. Enabling the object
 * starts an endless timed loop, and ChangeLamp is registered by name so it can also be started
 * that way.
 */
#include "game/mechanisms/ChangeLampMove.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
constexpr float kFirstHold = 0.3f;
constexpr float kSecondHold = 0.7f;
}  // namespace

void ChangeLampMove::OnEnable() { ChangeLamp(); }

void ChangeLampMove::ChangeLamp() { StartCoroutine(IeChangeLamp()); }

void ChangeLampMove::SetColour(size_t index) {
    // An index past the list leaves the lamp as it is, so with a single colour it is set once and
    // stops blinking.
    if (index >= color.size()) return;
    if (meshRenderer)
        if (auto m = meshRenderer->material(0)) m->color = color[index];
    if (lightLamp) lightLamp->color = color[index];
}

// Switching the lamp off ends the loop with its object's other timed sequences.
Sequence ChangeLampMove::IeChangeLamp() {
    for (;;) {
        // Each wait comes before its colour: the lamp keeps its look for the first 0.3 seconds,
        // then shows colour 0 for 0.7 and colour 1 for 0.3, a one-second cycle.
        co_await WaitSeconds{kFirstHold};
        SetColour(0);
        co_await WaitSeconds{kSecondHold};
        SetColour(1);
    }
}

void RegisterChangeLampMove(Registry& r) {
    r.Component<ChangeLampMove>("ChangeLampMove")
        .Field("meshRenderer", &ChangeLampMove::meshRenderer)
        .Field("lightLamp", &ChangeLampMove::lightLamp)
        .Field("color", &ChangeLampMove::color)
        .Method("ChangeLamp", &ChangeLampMove::ChangeLamp);
}

}  // namespace game
