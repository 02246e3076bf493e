#include "engine/path/PathRegistration.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterBezierPath(Registry& r);
void RegisterWaypointPath(Registry& r);
void RegisterPathFollower(Registry& r);

void RegisterPathTypes(Registry& r) {
    RegisterBezierPath(r);
    RegisterWaypointPath(r);
    RegisterPathFollower(r);
}

}  // namespace eng
