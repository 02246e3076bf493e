// Seed: fields other components use; the owner extends this file.
#include "game/drone/DroneMovement.h"

#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenVisualManager.h"
#include "game/player/SetCamControl.h"

namespace game {

ENG_REGISTER(DroneMovement) {
    Registry::Get()
        .Component<DroneMovement>("DroneMovement")
        .Field("setCamControl", &DroneMovement::setCamControl)
        .Field("speed", &DroneMovement::speed)
        .Field("camTarget", &DroneMovement::camTarget)
        .Field("canMove", &DroneMovement::canMove)
        .Field("tweenVisual", &DroneMovement::tweenVisual)
        .Field("tweenAnimation", &DroneMovement::tweenAnimation);
}

}  // namespace game
