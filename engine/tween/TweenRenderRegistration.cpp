#include "engine/tween/TweenRenderRegistration.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterRenderColorTargets(Registry& r);

void RegisterTweenRenderTypes(Registry& r) { RegisterRenderColorTargets(r); }

}  // namespace eng
