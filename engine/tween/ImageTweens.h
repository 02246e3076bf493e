#pragma once
// Tweens of UI graphics: the colour and alpha of images and texts, and the fill
// amount of images. The tween's target is the graphic.
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace eng {

class Graphic;
class Image;

Tween DOColor(Graphic* g, Color end, float duration);
Tween DOFade(Graphic* g, float endAlpha, float duration);
Tween DOFillAmount(Image* image, float end, float duration);

}  // namespace eng
