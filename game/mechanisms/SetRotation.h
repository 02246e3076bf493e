#pragma once
// An object a wall button sets moving: it turns to its target angles and then
// runs its editor-configured tween animation, or runs that animation at once.
// It stays still until a button has armed it.
#include <cstdint>

#include "game/common/Engine.h"

namespace eng {
class TweenAnimation;
class TweenVisualManager;
}  // namespace eng

namespace game {

enum class StageDotween : int32_t { NONE = 0, Rotation = 1, Position = 2 };
enum class MovingShaft : int32_t { NONE = 0, X = 1, Y = 2, Z = 3 };

class SetRotation : public Component {
public:
    float distance = 0.0f;       // not used
    float rotationFirst = 0.0f;  // not used
    float roatationX = 0.0f;
    float roatationY = 0.0f;
    float roatationZ = 0.0f;
    float time = 0.0f;
    bool checkRotation = false;  // armed by a wall button
    StageDotween stageDotween = StageDotween::NONE;
    MovingShaft movingShaft = MovingShaft::NONE;
    Ref<TweenVisualManager> tweenVisual;
    Ref<TweenAnimation> tweenAnimation;

    void OnEnable() override;

    void DotweenObj();

private:
    void StartTweenAnimation();
};

}  // namespace game
