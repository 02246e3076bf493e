#pragma once
// Turns the look pad's drag into pitch and yaw and sets the camera pivot's
// rotation after all movement of the frame. Also hands the view to other
// cameras and back.
#include "game/common/Engine.h"

namespace eng {
class FixedTouchField;
}  // namespace eng

namespace game {

class SetCamControl : public Component {
public:
    Ref<Transform> body;
    Vector2 tempCamTarget;  // look angles in degrees: x = pitch (down positive), y = yaw
    float minCamAngle = -15.0f;
    float maxCamAngle = 35.0f;
    float sensitivityCam = 30.0f;
    Ref<FixedTouchField> touchField;
    Ref<Transform> camTarget;  // the camera pivot
    bool moveCamPath = false;  // a slide ride suspends the look

    void OnEnable() override;
    void LateUpdate() override;

    void SetCamTargetFalse();
    void SetCamTargetTrue();
};

// The look step both look components share: new angles from a drag of `touchDist`
// pixels over `dt` seconds, with the stored sensitivity slider value `slider`.
Vector2 LookAngles(Vector2 angles, Vector2 touchDist, float dt, float slider, float gain, float minPitch,
                   float maxPitch);

}  // namespace game
