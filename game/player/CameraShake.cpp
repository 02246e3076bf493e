/*
 * Shakes a chosen transform with a tween that lasts timeShake seconds, by position or by rotation.
 */
#include "game/player/CameraShake.h"

#include "engine/tween/TransformTweens.h"

namespace game {

// Leaves the object inactive by its own flag, so switching a parent back on does not bring it
// back.
void CameraShake::OnDisable() { gameObject()->SetActive(false); }

void CameraShake::ShakeCamera(bool shakePos) {
    if (!shake) return;
    constexpr int kVibrato = 10;
    constexpr float kRandomness = 90.0f;
    // The same vibration value serves as a distance here and as an angle in the rotation branch.
    if (shakePos)
        DOShakePosition(shake.get(), timeShake, vibration, kVibrato, kRandomness, false, true).SetEase(Ease::Linear);
    else DOShakeRotation(shake.get(), timeShake, vibration, kVibrato, kRandomness, true).SetEase(Ease::Linear);
}

void RegisterCameraShake(eng::Registry& r) {
    r.Component<CameraShake>("CameraShake")
        .Field("shake", &CameraShake::shake)
        .Field("timeShake", &CameraShake::timeShake)
        .Field("vibration", &CameraShake::vibration)
        .Method("ShakeCamera", &CameraShake::ShakeCamera);
}

}  // namespace game
