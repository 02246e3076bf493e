#include "engine/tween/TweenRegistration.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterTweenAnimation(Registry& r);
void RegisterTweenVisualManager(Registry& r);

void RegisterTweenTypes(Registry& r) {
    RegisterTweenAnimation(r);
    RegisterTweenVisualManager(r);
}

}  // namespace eng
