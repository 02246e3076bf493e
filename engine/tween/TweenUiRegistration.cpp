#include "engine/tween/TweenUiRegistration.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterGraphicColorTarget(Registry& r);

void RegisterTweenUiTypes(Registry& r) { RegisterGraphicColorTarget(r); }

}  // namespace eng
