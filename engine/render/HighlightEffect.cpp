#include "engine/render/HighlightEffect.h"

#include "engine/core/Registry.h"

namespace eng {

ENG_REGISTER(HighlightEffect) {
    Registry::Get()
        .Component<HighlightEffect>("HighlightEffect")
        .Field("innerGlow", &HighlightEffect::innerGlow)
        .Field("innerGlowColor", &HighlightEffect::innerGlowColor);
}

}  // namespace eng
