// Seed: fields other components use; the owner extends this file.
#pragma once
#include <vector>

#include "game/common/Engine.h"

namespace eng {
class TweenVisualManager;
class TweenAnimation;
}  // namespace eng

namespace game {

class SetCamControl;

class DroneMovement : public Component {
public:
    Ref<SetCamControl> setCamControl;
    float speed = 15.0f;
    Ref<GameObject> camTarget;
    bool canMove = false;
    std::vector<Ref<TweenVisualManager>> tweenVisual;
    std::vector<Ref<TweenAnimation>> tweenAnimation;
};

}  // namespace game
