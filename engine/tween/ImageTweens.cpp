/*
 * Builds each UI tween from a getter and a setter over the graphic's raw pointer, names that
 * graphic as the target and returns an inert handle for null; the registration offers graphic
 * colours by name.
 */
#include "engine/tween/ImageTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/tween/ColorTargets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace eng {

Tween DOColor(Graphic* g, Color end, float duration) {
    if (!g) return {};
    return Tweens::To([g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration, g);
}

Tween DOFade(Graphic* g, float endAlpha, float duration) {
    if (!g) return {};
    // Only alpha is written, so red, green and blue can be changed by others meanwhile.
    return Tweens::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration, g);
}

Tween DOFillAmount(Image* image, float end, float duration) {
    if (!image) return {};
    return Tweens::To([image] { return image->fillAmount; }, [image](float f) { image->SetFillAmount(f); }, end,
                      duration, image);
}

// Colour tweens find their target through the tween module's own table, not the type registry.
void RegisterGraphicColorTarget(Registry&) {
    // The casts are unchecked: the component passed in must be a Graphic, as the finder returns.
    ColorTargets::Register({"graphic", [](GameObject* go) -> Component* { return go->GetComponent<Graphic>(); },
                            [](Component* c) { return static_cast<Graphic*>(c)->color; },
                            [](Component* c, Color v) { static_cast<Graphic*>(c)->color = v; }});
}

}  // namespace eng
