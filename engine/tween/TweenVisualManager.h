#pragma once
// The companion of the TweenAnimation components on its object: enabling it
// plays or restarts them, disabling it pauses (or rewinds) them. Game code only
// switches the pair on and off.
#include "engine/core/Component.h"
#include "engine/tween/TweenAnimation.h"

namespace eng {

class TweenVisualManager : public Component {
public:
    TweenOnEnable onEnableBehaviour = TweenOnEnable::Play;
    TweenOnDisable onDisableBehaviour = TweenOnDisable::Pause;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
