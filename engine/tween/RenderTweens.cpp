/*
 * Turns colour changes of renderers, materials and lights into getter and setter pairs for
 * Tweens::To. Renderer colours go through two helpers that cope with a missing material, shared by
 * the tweens and the registered colour target. A null renderer, material or light yields an inert
 * handle.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/tween/ColorTargets.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {

// The renderer's own material colour; a renderer without materials reads white and ignores writes.
Color RendererColor(Renderer* r) {
    // Fetched on each call and not kept, so a tween follows a renderer whose material is replaced
    // midway.
    auto m = r->material();
    return m ? m->color : Color::white();
}
void SetRendererColor(Renderer* r, Color c) {
    if (auto m = r->material()) m->color = c;
}

}  // namespace

Tween DOColor(Renderer* r, Color end, float duration) {
    if (!r) return {};
    return Tweens::To([r] { return RendererColor(r); }, [r](Color c) { SetRendererColor(r, c); }, end, duration, r);
}

Tween DOFade(Renderer* r, float endAlpha, float duration) {
    if (!r) return {};
    return Tweens::To([r] { return RendererColor(r).a; },
                      [r](float a) {
                          // Red, green and blue are read back at every step, so a fade keeps what
                          // others have written to them since.
                          Color c = RendererColor(r);
                          c.a = a;
                          SetRendererColor(r, c);
                      },
                      endAlpha, duration, r);
}

Tween DOColor(std::shared_ptr<Material> m, Color end, float duration, const Component* owner) {
    if (!m) return {};
    // Both closures hold a shared pointer, which keeps the material alive as long as they exist;
    // the target is `owner`, not the material.
    return Tweens::To([m] { return m->color; }, [m](Color c) { m->color = c; }, end, duration, owner);
}

Tween DOColor(Light* light, Color end, float duration) {
    if (!light) return {};
    return Tweens::To([light] { return light->color; }, [light](Color c) { light->color = c; }, end, duration, light);
}

// Colour tweens find their target through the tween module's own table, not the type registry.
void RegisterRenderColorTargets(Registry&) {
    ColorTargets::Register({"renderer", [](GameObject* go) -> Component* { return go->GetComponent<Renderer>(); },
                            [](Component* c) { return RendererColor(static_cast<Renderer*>(c)); },
                            [](Component* c, Color v) { SetRendererColor(static_cast<Renderer*>(c), v); }});
    ColorTargets::Register({"light", [](GameObject* go) -> Component* { return go->GetComponent<Light>(); },
                            [](Component* c) { return static_cast<Light*>(c)->color; },
                            [](Component* c, Color v) { static_cast<Light*>(c)->color = v; }});
}

}  // namespace eng
