#pragma once
// Makes an object's renderers (its own and its children's) glow from inside;
// `innerGlow` 0 is off, 1 full, above 1 brighter still. Items blink by
// animating it.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class HighlightEffect final : public Component {
public:
    float innerGlow = 0.0f;
    Color innerGlowColor{1.0f, 0.85f, 0.4f, 1};
};

}  // namespace eng
