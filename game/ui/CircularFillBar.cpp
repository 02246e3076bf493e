/*
 * Grows the drawn size of sprRend on every frame that space is held, and logs the result.
 */
#include "game/ui/CircularFillBar.h"

#include <cstdio>

#include "engine/core/Asset.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
const Vector2 kGrowth{0.05f, 0.01f};
}  // namespace

void CircularFillBar::Awake() {
    if (sprRend) sprRend->drawMode = SpriteDrawMode::Sliced;
}

// The sprite is loaded into this object's own renderer, whereas Awake and Update work on sprRend,
// which is set separately.
void CircularFillBar::Start() {
    if (auto* own = gameObject()->GetComponent<SpriteRenderer>())
        own->sprite = AssetDatabase::Get().Load<Sprite>("image256x128");
}

// Each call adds kGrowth once, so a size of (1, 1) becomes (1.05, 1.01) after one frame.
void CircularFillBar::Update() {
    if (!sprRend || !Input::GetKey("space")) return;
    sprRend->size = sprRend->size + kGrowth;
    char line[64];
    std::snprintf(line, sizeof line, "Sprite size: (%.2f, %.2f)", sprRend->size.x, sprRend->size.y);
    Log::Debug(line);
}

void RegisterCircularFillBar(Registry& r) {
    r.Component<CircularFillBar>("CircularFillBar")
        .Field("rb", &CircularFillBar::rb)
        .Field("sprRend", &CircularFillBar::sprRend);
}

}  // namespace game
