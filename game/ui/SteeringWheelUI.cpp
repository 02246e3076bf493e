#include "game/ui/SteeringWheelUI.h"

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameController.h"
#include "game/items/SteeringWheelMap4.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/ui/HudControls.h"

namespace game {

namespace {

// A touch closer than about 31.6 pixels to the centre gives no usable angle.
constexpr float kMinDragSqr = 1000.0f;

// Unsigned angle in degrees between the screen's up and `d`; 0 for a zero vector.
float AngleFromUp(Vector2 d) {
    const float len = d.magnitude();
    if (len <= 0.0f) return 0.0f;
    const float c = Mathf::Clamp(d.y / len, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

void GiveViewBack() {
    GameController* gc = GameController::ins;
    if (gc && gc->playerMovement && gc->playerMovement->setCamControl)
        gc->playerMovement->setCamControl->SetCamTargetTrue();
}

void CloseOverlay(HudControls& hud, const char* wheelTag) {
    SteeringWheelUI* ui = hud.steeringWheelUI.get();
    if (ui && ui->steeringObj) ui->steeringObj->gameObject()->SetTag(wheelTag);
    // The water can run out long after the player left the wheel: the view is
    // then someone else's (the drone's, a close-up's) and is not taken from them.
    if (ui && !ui->gameObject()->activeSelf()) return;
    if (ui) ui->gameObject()->SetActive(false);
    if (hud.exitBtnExitSteering) hud.exitBtnExitSteering->SetActive(false);
    if (ui && ui->cam) ui->cam->SetActive(false);
    GiveViewBack();
}

}  // namespace

void SteeringWheelUI::Awake() {
    wheel = gameObject()->GetComponent<Graphic>();
    wheelTR = wheel ? wheel->rectTransform() : gameObject()->GetComponent<RectTransform>();
}

void SteeringWheelUI::OnDisable() {
    if (wheelTR) wheelTR->transform()->SetLocalRotation(Quaternion::identity());
}

void SteeringWheelUI::OnPointerDown(PointerEventData& e) {
    if (m_Tutorials && m_Tutorials->activeSelf()) m_Tutorials->SetActive(false);
    if (wheelTR) centerPoint = WorldToScreenPoint(e.pressEventCamera, wheelTR->worldCentre());
    wheelPrevAngle = 0.0f;
    if (wheelAngle < 0.0f) wheelAngle = 0.0f;
}

void SteeringWheelUI::OnDrag(PointerEventData& e) {
    const Vector2 d = e.position - centerPoint;
    const float a = AngleFromUp(d);
    if (d.sqrMagnitude() >= kMinDragSqr) {
        const bool right = d.x > 0.0f;
        const float change = a - wheelPrevAngle;
        if (right) {
            wheelAngle += change;
            m_checkRot = change > 0.0f;
        } else {
            wheelAngle -= change;
            m_checkRot = !(change > 0.0f);
        }
        m_valueRot = change;
        // The valve hears which way the wheel went, not which half the finger is
        // on: a forward turn on the left half must not slow the draining, nor a
        // turn back on the right half speed it up.
        if (steeringObj) steeringObj->CheckSpeedWater(wheelAngle, m_checkRot);
        if (wheelTR) wheelTR->transform()->SetLocalEulerAngles(Vector3{0.0f, 0.0f, -wheelAngle});
        CheckLession(m_checkRot ? m_speedWheel : -m_speedWheel);
    }
    wheelPrevAngle = a;
}

void SteeringWheelUI::CheckLession(float speed) {
    if (!steeringObj) return;
    Transform* t = steeringObj->transform();
    const Vector3 e = t->eulerAngles();
    t->SetEulerAngles(Vector3{0.0f, e.y + Time::deltaTime() * speed, 0.0f});
}

void ActiveSteeringWheelUI(HudControls& hud, SteeringWheelMap4* steering, GameObject* cam, bool active) {
    if (!active) {
        CloseOverlay(hud, "Untagged");
        return;
    }
    SteeringWheelUI* ui = hud.steeringWheelUI.get();
    if (!ui) return;
    ui->gameObject()->SetActive(true);
    ui->steeringObj = steering;
    ui->cam = cam;
    if (hud.exitBtnExitSteering) hud.exitBtnExitSteering->SetActive(true);
}

void ExitSteeringWheelUI(HudControls& hud) { CloseOverlay(hud, "Items"); }

void RegisterSteeringWheelUI(eng::Registry& r) {
    r.Component<SteeringWheelUI>("SteeringWheelUI")
        .Field("steeringObj", &SteeringWheelUI::steeringObj)
        .Field("cam", &SteeringWheelUI::cam)
        .Field("maximumSteeringAngle", &SteeringWheelUI::maximumSteeringAngle)
        .Field("wheelReleasedSpeed", &SteeringWheelUI::wheelReleasedSpeed)
        .Field("m_speedWheel", &SteeringWheelUI::m_speedWheel)
        .Field("m_Tutorials", &SteeringWheelUI::m_Tutorials)
        .Field("wheelAngle", &SteeringWheelUI::wheelAngle)
        .Field("wheelPrevAngle", &SteeringWheelUI::wheelPrevAngle)
        .Field("m_valueRot", &SteeringWheelUI::m_valueRot)
        .Field("m_checkRot", &SteeringWheelUI::m_checkRot)
        .Method("CheckLession", &SteeringWheelUI::CheckLession);
}

}  // namespace game
