#pragma once
// An image: a sprite (or a plain rectangle) tinted by colour, optionally
// filled partly (fillAmount 0..1 along fillMethod) or drawn nine-sliced.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // With preserveAspect: fill the whole rectangle and crop what overflows,
    // instead of fitting the picture inside it (a backdrop on any screen shape).
    bool cropToFill = false;

    // Resizes the rectangle to the sprite's pixel size ("natural size").
    void SetNativeSize();
    void SetFillAmount(float f);

    void AppendDrawItems(UiDrawItem geometry, std::vector<UiDrawItem>& out) const override;
};

}  // namespace eng
