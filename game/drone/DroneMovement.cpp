/*
 * Turns stick or keyboard axes into a flight vector each frame and hands it to the character
 * controller. OnEnable fetches the joystick that ReadAxes depends on, and Update moves nothing
 * until canMove is true.
 */
#include "game/drone/DroneMovement.h"

#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenVisualManager.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/player/SetCamControl.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

void DroneMovement::OnEnable() {
    rb = gameObject()->GetComponent<Rigidbody>();
    GamePlayUI* hud = UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr;
    // Without a HUD the reference is emptied, and ReadAxes then returns zero axes unless editor is
    // set.
    joystick = hud ? hud->controls.floatingJoystick : Ref<FloatingJoystick>{};
}

Vector2 DroneMovement::ReadAxes() const {
    if (editor) return {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    if (!joystick) return {};
    return {joystick->Horizontal(), joystick->Vertical()};
}

void DroneMovement::Update() {
    // Read before the canMove test, so the key also works while the drone is idle.
    if (Input::GetKeyDown("Z")) editor = true;
    if (!canMove) return;
    const Vector2 axes = ReadAxes();
    // Cleared first, so a missing camera pivot gives a zero move and not last frame's vector.
    move = Vector3{};
    // All three components: looking up while pushing forward climbs.
    if (camTarget) {
        Transform* pivot = camTarget->transform();
        move = pivot->right() * axes.x + pivot->forward() * axes.y;
    }
    // Scaled by frame time: at speed 15 and a 0.02 second frame, a full push covers 0.3 units.
    if (controller) controller->Move(move * (speed * Time::deltaTime()));
}

void RegisterDroneMovement(Registry& r) {
    r.Component<DroneMovement>("DroneMovement")
        .Field("controller", &DroneMovement::controller)
        .Field("setCamControl", &DroneMovement::setCamControl)
        .Field("speed", &DroneMovement::speed)
        .Field("move", &DroneMovement::move)
        .Field("camTarget", &DroneMovement::camTarget)
        .Field("editor", &DroneMovement::editor)
        .Field("canMove", &DroneMovement::canMove)
        .Field("tweenVisual", &DroneMovement::tweenVisual)
        .Field("tweenAnimation", &DroneMovement::tweenAnimation);
}

}  // namespace game
