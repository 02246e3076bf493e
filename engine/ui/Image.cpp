/*
 * Copies an image's settings into a draw item whose geometry the caller has already filled in, and
 * can size the rectangle to its sprite. Without a sprite the item still goes out.
 */
#include "engine/ui/Image.h"

#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // The anchors must meet first, as sizeDelta is the size only then: with anchors 0 to 1 in a
    // parent 300 wide, a 64-pixel sprite would come out 364 wide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite->size);
}

// fillAmount is public and can be written without this clamp, so AppendDrawItems clamps again.
void Image::SetFillAmount(float f) { fillAmount = Mathf::Clamp01(f); }

void Image::AppendDrawItems(UiDrawItem item, std::vector<UiDrawItem>& out) const {
    item.kind = UiDrawItem::Kind::Image;
    item.sprite = sprite ? sprite->name : std::string{};
    item.border = sprite ? sprite->border : Vector4{};
    item.imageType = type;
    item.fillMethod = fillMethod;
    // Tweens may overshoot; the renderer only ever sees 0..1.
    item.fillAmount = Mathf::Clamp01(fillAmount);
    item.fillOrigin = fillOrigin;
    item.fillClockwise = fillClockwise;
    item.preserveAspect = preserveAspect;
    item.cropToFill = cropToFill;
    // Only a Filled image vanishes at zero; other types are drawn whatever their fillAmount.
    if (type == ImageType::Filled && item.fillAmount <= 0) return;
    out.push_back(std::move(item));
}

void RegisterImage(Registry& r) {
    r.Enum<ImageType>("ImageType", ENG_ENUM_NAMES(ImageType, ENG_IMAGE_TYPES));
    r.Enum<FillMethod>("FillMethod", ENG_ENUM_NAMES(FillMethod, ENG_FILL_METHODS));
    r.Component<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        // "type" names the component in content, so the image type goes by another name.
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("cropToFill", &Image::cropToFill)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace eng
