#pragma once
// The HUD's touch controls: the walking stick, the look pad, jump and use, and
// the two puzzle overlays (steering wheel, lock circle) that replace them while
// a puzzle is worked in close-up.
#include <vector>

#include "game/common/Engine.h"

namespace eng {
class FloatingJoystick;
class FixedTouchField;
}  // namespace eng

namespace game {

class LockCircle;
class MoveRightLeftHandler;
class SteeringWheelMap4;
class SteeringWheelUI;

class HudControls {
public:
    std::vector<Ref<MoveRightLeftHandler>> moveRightLeftHandlers;
    Ref<FloatingJoystick> floatingJoystick;
    Ref<SteeringWheelUI> steeringWheelUI;
    Ref<GameObject> btnUse;
    Ref<GameObject> btnUseDrone;
    Ref<GameObject> btnJump;
    Ref<GameObject> exitBtnExitSteering;
    Ref<GameObject> lookCircle;
    Ref<FixedTouchField> fixedTouchField;

    // The state every showing of the HUD starts from: overlays closed, jump
    // taking touches, the stick enabled and at rest.
    void Reset();
    void ReleaseJoystick();
    void EnableJoyStick();
    void DisableJoyStick();
    void Jump();

    void ActiveSteeringWheelUI(SteeringWheelMap4* steering, GameObject* cam, bool active);
    void ExitSteeringWheelUI();
    void ActiveLockCircle(LockCircle* lockCircle, GameObject* cam, bool stage);
};

}  // namespace game
