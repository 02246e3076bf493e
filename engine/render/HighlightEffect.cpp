/*
 * Registers the glow component and its two fields by name, so the registry can reach them.
 */
#include "engine/render/HighlightEffect.h"

#include "engine/core/Registry.h"

namespace eng {

void RegisterHighlightEffect(Registry& r) {
    r.Component<HighlightEffect>("HighlightEffect")
        .Field("innerGlow", &HighlightEffect::innerGlow)
        .Field("innerGlowColor", &HighlightEffect::innerGlowColor);
}

}  // namespace eng
