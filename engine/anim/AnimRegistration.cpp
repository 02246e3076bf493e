#include "engine/anim/AnimRegistration.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterAnimator(Registry& r);

void RegisterAnimTypes(Registry& r) { RegisterAnimator(r); }

}  // namespace eng
