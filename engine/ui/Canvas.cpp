#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

void Canvas::FitScreen(Vector2 screenSize) {
    if (!isScreenSpace() || !isRootCanvas()) return;
    float s = scaleFactor > 0 ? scaleFactor : 1.0f;
    Transform* t = transform();
    // Called every frame: touch the transform only on a change, so the cached
    // world poses below stay valid.
    Vector3 centre{screenSize.x * 0.5f, screenSize.y * 0.5f, 0};
    if ((t->position() - centre).sqrMagnitude() > 1e-6f) t->SetPosition(centre);
    if (Quaternion::Angle(t->rotation(), Quaternion{}) > 1e-3f) t->SetRotation(Quaternion{});
    if (t->localScale() != Vector3{s, s, 1}) t->SetLocalScale({s, s, 1});
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    rt->SetRootSize(screenSize / s);
}

void Canvas::Awake() {
    UiSystem& ui = world().System<UiSystem>();
    FitScreen(ui.screenSize());
}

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
    r.Component<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleFactor", &Canvas::scaleFactor);
}

}  // namespace eng
