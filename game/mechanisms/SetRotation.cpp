/*
 * Starts an object's motion in one of two ways, picked by stageDotween: Position enables the two
 * tween components at once, while Rotation turns the object first and enables them when the turn
 * ends. DotweenObj is the way in for both, run on enable and also registered by name, and it does
 * nothing while checkRotation is false.
 */
#include "game/mechanisms/SetRotation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenVisualManager.h"

namespace game {

void SetRotation::OnEnable() { DotweenObj(); }

void SetRotation::StartTweenAnimation() {
    if (tweenVisual) tweenVisual->SetEnabled(true);
    if (tweenAnimation) tweenAnimation->SetEnabled(true);
}

void SetRotation::DotweenObj() {
    if (!checkRotation) return;
    if (stageDotween == StageDotween::Position) {
        StartTweenAnimation();
        return;
    }
    // movingShaft works only as a switch here: with anything but NONE the turn runs and uses all
    // three angles, whichever axis is named.
    if (stageDotween != StageDotween::Rotation || movingShaft == MovingShaft::NONE) return;
    Ref<SetRotation> self(this);
    // The turn takes half of time, so a time of 2 starts the animation after 1 s.
    DOLocalRotate(transform(), Vector3{roatationX, roatationY, roatationZ}, time * 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self) self->StartTweenAnimation();
        });
}

void RegisterSetRotation(Registry& r) {
    r.Enum<StageDotween>("StageDotween", ENG_ENUM_NAMES(StageDotween, GAME_STAGE_DOTWEEN_VALUES));
    r.Enum<MovingShaft>("MovingShaft", ENG_ENUM_NAMES(MovingShaft, GAME_MOVING_SHAFT_VALUES));
    r.Component<SetRotation>("SetRotation")
        .Field("distance", &SetRotation::distance)
        .Field("rotationFirst", &SetRotation::rotationFirst)
        .Field("roatationX", &SetRotation::roatationX)
        .Field("roatationY", &SetRotation::roatationY)
        .Field("roatationZ", &SetRotation::roatationZ)
        .Field("time", &SetRotation::time)
        .Field("checkRotation", &SetRotation::checkRotation)
        .Field("stageDotween", &SetRotation::stageDotween)
        .Field("movingShaft", &SetRotation::movingShaft)
        .Field("tweenVisual", &SetRotation::tweenVisual)
        .Field("tweenAnimation", &SetRotation::tweenAnimation)
        .Method("DotweenObj", &SetRotation::DotweenObj);
}

}  // namespace game
