#include "engine/render/RenderRegistration.h"

#include "engine/core/Registry.h"
#include "engine/ui/UiRegistration.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterTexture(Registry& r);
void RegisterMaterial(Registry& r);
void RegisterMesh(Registry& r);
void RegisterRenderer(Registry& r);
void RegisterMeshRenderer(Registry& r);
void RegisterSpriteRenderer(Registry& r);
void RegisterLight(Registry& r);
void RegisterRenderSettings(Registry& r);
void RegisterHighlightEffect(Registry& r);
void RegisterScreenFilter(Registry& r);
void RegisterParticleEmitter(Registry& r);

void RegisterRenderTypes(Registry& r) {
    if (!r.FirstTime("render types")) return;
    // Sprite renderers name sprites, which the UI module loads.
    RegisterUiTypes(r);
    RegisterTexture(r);
    RegisterMaterial(r);
    RegisterMesh(r);
    RegisterRenderer(r);
    RegisterMeshRenderer(r);
    RegisterSpriteRenderer(r);
    RegisterLight(r);
    RegisterRenderSettings(r);
    RegisterHighlightEffect(r);
    RegisterScreenFilter(r);
    RegisterParticleEmitter(r);
}

}  // namespace eng
