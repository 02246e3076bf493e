#pragma once
// Follows the look pad into its own look angles like the player's look, but
// turns nothing with them.
#include "game/common/Engine.h"

namespace eng {
class FixedTouchField;
}  // namespace eng

namespace game {

class SetCamKangaroo : public Component {
public:
    Ref<Transform> body;
    Vector2 tempCamTarget;
    float minCamAngle = -15.0f;
    float maxCamAngle = 35.0f;
    float sensitivityCam = 30.0f;
    Ref<FixedTouchField> touchField;
    Ref<Transform> camTarget;

    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace game
