#pragma once
// A sprite in the world, facing -Z like a quad. Simple mode sizes it from the
// sprite's pixels (100 per unit); sliced mode stretches it to `size` in world
// units while keeping the sprite's borders unscaled.
#include <memory>

#include "engine/core/EnumList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace eng {

#define ENG_SPRITE_DRAW_MODES(X) X(Simple) X(Sliced) X(Tiled)
enum class SpriteDrawMode { ENG_SPRITE_DRAW_MODES(ENG_ENUM_VALUE) };

class SpriteRenderer final : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    std::shared_ptr<Sprite> sprite;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The drawn extent in world units.
    Vector2 worldSize() const;
};

}  // namespace eng
