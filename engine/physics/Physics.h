#pragma once
// Scene queries (raycasts, overlaps) for game code, on the current world's
// physics. PhysicsSystem is that world's mirror of the physics components;
// PhysicsWorld is the Bullet-backed simulation under both.
#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// UseGlobal hits triggers, as the game expects of its selection ray.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Transform* transform = nullptr;  // of the collider's rigid body when it has one, else of the collider

    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int IgnoreRaycastLayer = kIgnoreRaycastLayer;
    static constexpr int DefaultRaycastLayers = kDefaultRaycastLayers;
    static constexpr int AllLayers = kAllLayers;

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 center, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static Vector3 gravity();
    static void SetGravity(Vector3 g);
    // Pushes transform changes made this frame into the physics world now.
    static void SyncTransforms();
};

}  // namespace eng
