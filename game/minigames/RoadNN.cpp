/*
 * Blinks a mesh renderer from an endless coroutine, restarted whenever the component is enabled.
 */
#include "game/minigames/RoadNN.h"

#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
constexpr float kShortestBeat = 0.3f;
constexpr float kLongestBeat = 0.4f;
}  // namespace

void RoadNN::OnEnable() { NhapNhayMesh(); }

// One blink loop at a time, however often it is asked for.
void RoadNN::NhapNhayMesh() {
    StopCoroutine(blink_);
    blink_ = StartCoroutine(IeBlink());
}

Sequence RoadNN::IeBlink() {
    for (;;) {
        // One draw serves both waits, so the dark and lit halves are equal: 0.35 gives 0.35 s off,
        // then 0.35 s on, before a new draw.
        const float beat = Random::Range(kShortestBeat, kLongestBeat);
        co_await WaitSeconds{beat};
        if (meshRenderer) meshRenderer->SetEnabled(true);
        co_await WaitSeconds{beat};
        if (meshRenderer) meshRenderer->SetEnabled(false);
    }
}

void RegisterRoadNN(Registry& r) {
    r.Component<RoadNN>("RoadNN")
        .Field("meshRenderer", &RoadNN::meshRenderer)
        .Method("NhapNhayMesh", &RoadNN::NhapNhayMesh);
}

}  // namespace game
