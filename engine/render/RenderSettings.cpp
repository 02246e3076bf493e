/*
 * Picks the settings and the main light that apply to a world from its render registry, which the
 * component joins and leaves as it is enabled and disabled.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Registry.h"
#include "engine/render/RenderRegistry.h"

namespace eng {

RenderSettings* RenderSettings::Find(World& world) {
    auto* r = world.FindSystem<RenderRegistry>();
    return r && !r->settings.empty() ? r->settings.front() : nullptr;
}

// An assigned sun wins while it is active and enabled, whatever its type. Otherwise the first
// directional light in activation order is taken, or null when there is none.
Light* RenderSettings::MainLight(World& world) {
    if (RenderSettings* s = Find(world); s && s->sun && s->sun->isActiveAndEnabled()) return s->sun.get();
    auto* r = world.FindSystem<RenderRegistry>();
    if (!r) return nullptr;
    for (Light* l : r->lights)
        if (l->type == LightType::Directional) return l;
    return nullptr;
}

void RenderSettings::OnEnable() { RenderRegistry::Join(world(), &RenderRegistry::settings, this); }
void RenderSettings::OnDisable() { RenderRegistry::Leave(world(), &RenderRegistry::settings, this); }

void RegisterRenderSettings(Registry& r) {
    r.Component<RenderSettings>("RenderSettings")
        .Field("ambientLight", &RenderSettings::ambientLight)
        .Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogDensity", &RenderSettings::fogDensity)
        .Field("sun", &RenderSettings::sun);
}

}  // namespace eng
