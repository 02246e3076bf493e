/*
 * An enabled filter joins its world's render registry and leaves it when disabled, so drawing code
 * can ask the world whether one is on.
 */
#include "engine/render/ScreenFilter.h"

#include "engine/core/Registry.h"
#include "engine/render/RenderRegistry.h"

namespace eng {

void ScreenFilter::OnEnable() { RenderRegistry::Join(world(), &RenderRegistry::screenFilters, this); }
void ScreenFilter::OnDisable() { RenderRegistry::Leave(world(), &RenderRegistry::screenFilters, this); }

bool ScreenFilter::AnyActive(World& world, float* strength) {
    auto* r = world.FindSystem<RenderRegistry>();
    if (!r || r->screenFilters.empty()) return false;
    // With several enabled, the front entry alone decides; with none, strength is left untouched.
    if (strength) *strength = r->screenFilters.front()->strength;
    return true;
}

void RegisterScreenFilter(Registry& r) {
    r.Component<ScreenFilter>("ScreenFilter").Field("strength", &ScreenFilter::strength);
}

}  // namespace eng
