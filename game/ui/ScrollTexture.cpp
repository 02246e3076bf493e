/*
 * Finds the renderer once in Start, then sets its texture offset from the clock every frame.
 */
#include "game/ui/ScrollTexture.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void ScrollTexture::Start() { meshRenderer = gameObject()->GetComponent<MeshRenderer>(); }

void ScrollTexture::Update() {
    MeshRenderer* r = meshRenderer.get();
    if (!r) return;
    // Real time since launch: the menus' backdrops keep moving while paused.
    const float t = Time::realtimeSinceStartup();
    // The offset comes from the total time, not from adding steps, so uneven frames cause no
    // drift: speed 0.1 after 30 seconds gives 3.
    if (auto m = r->material()) m->mainTextureOffset = Vector2{t * scrollSpeedX, t * scrollSpeedY};
}

void RegisterScrollTexture(eng::Registry& r) {
    r.Component<ScrollTexture>("ScrollTexture")
        .Field("scrollSpeedX", &ScrollTexture::scrollSpeedX)
        .Field("scrollSpeedY", &ScrollTexture::scrollSpeedY)
        .Field("meshRenderer", &ScrollTexture::meshRenderer);
}

}  // namespace game
