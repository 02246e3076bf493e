/*
 * Adds the look pad's drag to a stored pitch and yaw and writes the result to the camera pivot.
 * LateUpdate does this through LookAngles, using the touch field that OnEnable took from the HUD.
 * SetCamTargetFalse and SetCamTargetTrue switch the pivot, the joystick and the drone camera
 * button together.
 */
#include "game/player/SetCamControl.h"

#include "engine/ui/Button.h"
#include "engine/ui/FixedTouchField.h"
#include "game/storage/FrameSettings.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

GamePlayUI* Hud() { return UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr; }

void SetDroneButtonEnabled(GamePlayUI* hud, bool on) {
    if (!hud || !hud->drone.btnChangeCamDrone) return;
    // Only the Button component is switched; the object that carries it stays active.
    if (auto* button = hud->drone.btnChangeCamDrone->GetComponent<Button>()) button->SetEnabled(on);
}

}  // namespace

Vector2 LookAngles(Vector2 angles, Vector2 touchDist, float dt, float slider, float gain, float minPitch,
                   float maxPitch) {
    // The slider may sit at 0; the look must still answer then.
    const float s = slider + 0.1f;
    // Dragging up lowers touchDist.y and raises the pitch. With gain 30, dt 0.02 and slider 0.4, a
    // drag of (10, -10) adds 3 degrees to both angles; a pitch of 34 would reach 37 and is cut to
    // 35 under the default limits. Yaw is neither limited nor wrapped.
    float pitch = angles.x - gain * (touchDist.y * dt * s);
    if (pitch < minPitch) pitch = minPitch;
    else if (pitch > maxPitch) pitch = maxPitch;
    const float yaw = angles.y + gain * (touchDist.x * dt * s);
    return {pitch, yaw};
}

void SetCamControl::OnEnable() {
    GamePlayUI* hud = Hud();
    touchField = hud ? hud->controls.fixedTouchField : Ref<FixedTouchField>{};
}

void SetCamControl::LateUpdate() {
    // Leaving before the step keeps the angles as they are, so the drag made meanwhile is not
    // added.
    if (moveCamPath) return;
    const Vector2 drag = touchField ? touchField->TouchDist : Vector2{};
    tempCamTarget =
        LookAngles(tempCamTarget, drag, Time::deltaTime(), LookSensitivity(), sensitivityCam, minCamAngle, maxCamAngle);
    if (camTarget) camTarget->SetEulerAngles(Vector3{tempCamTarget.x, tempCamTarget.y, 0.0f});
}

void SetCamControl::SetCamTargetFalse() {
    if (camTarget) camTarget->gameObject()->SetActive(false);
    GamePlayUI* hud = Hud();
    if (hud) hud->DisableJoyStick();
    SetDroneButtonEnabled(hud, false);
}

void SetCamControl::SetCamTargetTrue() {
    GamePlayUI* hud = Hud();
    if (hud) hud->EnableJoyStick();
    SetDroneButtonEnabled(hud, true);
    if (camTarget) camTarget->gameObject()->SetActive(true);
}

void RegisterSetCamControl(eng::Registry& r) {
    r.Component<SetCamControl>("SetCamControl")
        .Field("body", &SetCamControl::body)
        .Field("tempCamTarget", &SetCamControl::tempCamTarget)
        .Field("minCamAngle", &SetCamControl::minCamAngle)
        .Field("maxCamAngle", &SetCamControl::maxCamAngle)
        .Field("sensitivityCam", &SetCamControl::sensitivityCam)
        .Field("camTarget", &SetCamControl::camTarget)
        .Field("moveCamPath", &SetCamControl::moveCamPath)
        .Method("SetCamTargetFalse", &SetCamControl::SetCamTargetFalse)
        .Method("SetCamTargetTrue", &SetCamControl::SetCamTargetTrue);
}

}  // namespace game
