#pragma once
// The companion of the DOTweenAnimation components on its object: enabling it
// plays or restarts them, disabling it pauses (or rewinds) them. Game code only
// switches the pair on and off.
#include "engine/core/Component.h"
#include "engine/tween/DOTweenAnimation.h"

namespace eng {

class DOTweenVisualManager : public Component {
public:
    DOTweenOnEnable onEnableBehaviour = DOTweenOnEnable::Play;
    DOTweenOnDisable onDisableBehaviour = DOTweenOnDisable::Pause;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
