#include "engine/nav/NavRegistration.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterNavMeshSurface(Registry& r);
void RegisterNavMeshModifier(Registry& r);
void RegisterNavMeshAgent(Registry& r);
void RegisterPathAgent(Registry& r);
void RegisterTargetFollower(Registry& r);
void RegisterNavGate(Registry& r);
void RegisterColliderGeometry(Registry& r);

void RegisterNavTypes(Registry& r) {
    RegisterNavMeshSurface(r);
    RegisterNavMeshModifier(r);
    RegisterNavMeshAgent(r);
    RegisterPathAgent(r);
    RegisterTargetFollower(r);
    RegisterNavGate(r);
    RegisterColliderGeometry(r);
}

}  // namespace eng
