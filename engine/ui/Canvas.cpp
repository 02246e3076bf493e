/*
 * Fits a root screen-space canvas to the screen: centred, unrotated, scaled by its scale mode,
 * with a root size that fills the screen once scaled. It is fitted on Awake and again on each
 * enable, and is listed with the UiSystem only while enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// A disabled canvas further up does not count, so a nested canvas becomes a root when the outer
// ones are switched off.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

// Blends the two ratios as logarithms, so doubling and halving cancel out: 1600x300 against
// 800x600 gives logs 1 and -1, and match 0.5 gives scale 1, where a plain average would give 1.25.
// Sizes of zero or less return 1, as they have no usable logarithm.
float ScreenScale(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    return std::exp2(logW + (logH - logW) * Mathf::Clamp01(match));
}

float Canvas::ScaleFor(Vector2 screenSize) const {
    if (scaleMode == CanvasScaleMode::ScaleWithScreenSize)
        return ScreenScale(screenSize, referenceResolution, matchWidthOrHeight);
    // Falls back to 1 because FitScreen divides by the result.
    return scaleFactor > 0 ? scaleFactor : 1.0f;
}

void Canvas::FitScreen(Vector2 screenSize) {
    if (!isScreenSpace() || !isRootCanvas()) return;
    const float s = ScaleFor(screenSize);
    // Overwrites the registered field; with ScaleWithScreenSize it is worked out afresh on each
    // call.
    scaleFactor = s;
    Transform* t = transform();
    // Called every frame: touch the transform only on a change, so the cached
    // world poses below stay valid.
    Vector3 centre{screenSize.x * 0.5f, screenSize.y * 0.5f, 0};
    if ((t->position() - centre).sqrMagnitude() > 1e-6f) t->SetPosition(centre);
    if (Quaternion::Angle(t->rotation(), Quaternion{}) > 1e-3f) t->SetRotation(Quaternion{});
    if (t->localScale() != Vector3{s, s, 1}) t->SetLocalScale({s, s, 1});
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    // At scale 2, a 1600x1200 screen gives a root of 800x600.
    rt->SetRootSize(screenSize / s);
}

void Canvas::Awake() {
    UiSystem& ui = world().System<UiSystem>();
    FitScreen(ui.screenSize());
}

// Fits again because the screen or the parent canvases may have changed since Awake.
void Canvas::OnEnable() {
    UiSystem& ui = world().System<UiSystem>();
    ui.AddCanvas(this);
    FitScreen(ui.screenSize());
}

void Canvas::OnDisable() {
    if (UiSystem* ui = world().FindSystem<UiSystem>()) ui->RemoveCanvas(this);
}

void RegisterCanvas(Registry& r) {
    r.Enum<RenderMode>("RenderMode", ENG_ENUM_NAMES(RenderMode, ENG_RENDER_MODES));
    r.Enum<CanvasScaleMode>("CanvasScaleMode", ENG_ENUM_NAMES(CanvasScaleMode, ENG_CANVAS_SCALE_MODES));
    r.Component<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

}  // namespace eng
