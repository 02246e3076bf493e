#pragma once
// The drone's motor: free flight in three dimensions along its camera pivot's
// axes, at a fixed speed, with collision but no gravity. It flies only while
// the drone switch has handed it control.
#include <vector>

#include "game/common/Engine.h"

namespace eng {
class CharacterController;
class FloatingJoystick;
class Rigidbody;
class TweenVisualManager;
class TweenAnimation;
}  // namespace eng

namespace game {

class SetCamControl;

class DroneMovement : public Component {
public:
    Ref<CharacterController> controller;
    Ref<SetCamControl> setCamControl;
    float speed = 15.0f;
    Vector3 move;               // the last flight vector
    Ref<GameObject> camTarget;  // the camera pivot; its axes give the flight directions
    Ref<Rigidbody> rb;          // fetched on activation; the controller does the moving
    bool editor = false;        // debug: keyboard axes instead of the stick
    bool canMove = false;
    std::vector<Ref<TweenVisualManager>> tweenVisual;
    std::vector<Ref<TweenAnimation>> tweenAnimation;
    Ref<FloatingJoystick> joystick;

    void OnEnable() override;
    void Update() override;

private:
    Vector2 ReadAxes() const;
};

}  // namespace game
