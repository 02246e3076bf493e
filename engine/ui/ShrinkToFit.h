#pragma once
// Scales its element down, never up, so that it fits inside its parent's
// rectangle with `margin` to spare on every side: a row laid out for a wide
// screen stays whole on a narrow one, its touch targets shrinking together.
#include "engine/core/Component.h"

namespace eng {

class ShrinkToFit final : public Component {
public:
    float margin = 0;

    void OnEnable() override { Fit(); }
    // Screens are resized between frames; follow the parent's rectangle.
    void LateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace eng
