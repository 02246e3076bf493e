#pragma once
// An object a wall button sets moving: it turns to its target angles and then
// runs its editor-configured tween animation, or runs that animation at once.
// It stays still until a button has armed it.
#include <cstdint>
#include "engine/core/EnumList.h"

#include "game/common/Engine.h"

namespace eng {
class TweenAnimation;
class TweenVisualManager;
}  // namespace eng

namespace game {

#define GAME_STAGE_DOTWEEN_VALUES(X) X(NONE) X(Rotation) X(Position)
enum class StageDotween : int32_t { GAME_STAGE_DOTWEEN_VALUES(ENG_ENUM_VALUE) };
// The list takes V, not X, since X is one of its own names.
#define GAME_MOVING_SHAFT_VALUES(V) V(NONE) V(X) V(Y) V(Z)
enum class MovingShaft : int32_t { GAME_MOVING_SHAFT_VALUES(ENG_ENUM_VALUE) };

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
