/*
 * Runs the LookAngles step of SetCamControl on a pitch and yaw of its own, with its own limits and
 * gain; the touch field is taken from the HUD each time the component is enabled.
 */
#include "game/player/SetCamKangaroo.h"

#include "engine/ui/FixedTouchField.h"
#include "game/player/SetCamControl.h"
#include "game/storage/FrameSettings.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

void SetCamKangaroo::OnEnable() {
    GamePlayUI* hud = UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr;
    touchField = hud ? hud->controls.fixedTouchField : Ref<FixedTouchField>{};
}

// The angles are kept up to date but turn nothing: nothing reads them.
void SetCamKangaroo::LateUpdate() {
    // Without a touch field the drag counts as zero, so yaw holds its value and pitch changes only
    // if it lies outside the limits.
    const Vector2 drag = touchField ? touchField->TouchDist : Vector2{};
    tempCamTarget =
        LookAngles(tempCamTarget, drag, Time::deltaTime(), LookSensitivity(), sensitivityCam, minCamAngle, maxCamAngle);
}

void RegisterSetCamKangaroo(eng::Registry& r) {
    r.Component<SetCamKangaroo>("SetCamKangaroo")
        .Field("body", &SetCamKangaroo::body)
        .Field("tempCamTarget", &SetCamKangaroo::tempCamTarget)
        .Field("minCamAngle", &SetCamKangaroo::minCamAngle)
        .Field("maxCamAngle", &SetCamKangaroo::maxCamAngle)
        .Field("sensitivityCam", &SetCamKangaroo::sensitivityCam)
        .Field("camTarget", &SetCamKangaroo::camTarget);
}

}  // namespace game
