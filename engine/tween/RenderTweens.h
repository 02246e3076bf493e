#pragma once
// Colour tweens of materials and lights. A renderer's tween changes that
// renderer's own copy of its first material, so objects sharing the asset keep
// their colour; the tween's target is the renderer or the light.
#include <memory>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace eng {

class Component;
class Light;
class Material;
class Renderer;

Tween DOColor(Renderer* r, Color end, float duration);
Tween DOFade(Renderer* r, float endAlpha, float duration);
// A material asset itself (every renderer drawing it changes); dies with `owner` when given.
Tween DOColor(std::shared_ptr<Material> m, Color end, float duration, const Component* owner = nullptr);
Tween DOColor(Light* light, Color end, float duration);

}  // namespace eng
