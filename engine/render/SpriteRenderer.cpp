/*
 * Works out how large a sprite is drawn in world units, and registers the draw mode names and the
 * component's fields.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Registry.h"

namespace eng {

Vector2 SpriteRenderer::worldSize() const {
    if (drawMode != SpriteDrawMode::Simple) return size;
    if (!sprite) return {0, 0};
    // Pixels to units: a 250 x 100 pixel sprite is 2.5 x 1. The size field plays no part here.
    return sprite->size / kPixelsPerUnit;
}

void RegisterSpriteRenderer(Registry& r) {
    r.Enum<SpriteDrawMode>("SpriteDrawMode", ENG_ENUM_NAMES(SpriteDrawMode, ENG_SPRITE_DRAW_MODES));
    r.Component<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace eng
