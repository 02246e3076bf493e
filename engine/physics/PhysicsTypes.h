#pragma once
// Plain data shared by the physics world and the physics components. No Bullet
// types here: this header is included widely.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EnumList.h"
#include "engine/math/Math.h"

namespace eng {

// The layer that scene queries skip unless a mask names it explicitly.
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
constexpr int kAllLayers = ~0;

struct PhysicsPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale{1, 1, 1};  // lossy scale of the owning object
};

enum class ShapeType : uint8_t { Box, Sphere, Capsule, Cylinder, TriangleMesh };

// Triangles in the collider's local space.
struct TriangleMeshData {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
};

// A collider's geometry in its object's local space; the pose's scale applies on top.
struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    Vector3 center;
    Vector3 size{1, 1, 1};                         // box; cylinder uses x (diameter) and y (height)
    float radius = 0.5f;                           // sphere, capsule
    float height = 2.0f;                           // capsule, end to end, along local Y
    std::shared_ptr<const TriangleMeshData> mesh;  // triangle mesh (static geometry only)

    bool operator==(const ShapeDesc& o) const {
        return type == o.type && center == o.center && size == o.size && radius == o.radius && height == o.height &&
               mesh == o.mesh;
    }
};

enum class BodyType : uint8_t { Static, Kinematic, Dynamic };

#define ENG_FORCE_MODES(X) X(Force, 0) X(Acceleration, 5) X(Impulse, 1) X(VelocityChange, 2)
enum class ForceMode : uint8_t { ENG_FORCE_MODES(ENG_ENUM_VALUE) };

// Bit values as the editor stores them.
enum RigidbodyConstraints : int {
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// Opaque handles; 0 is "none".
struct ColliderHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ColliderHandle&) const = default;
};
struct BodyHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const BodyHandle&) const = default;
};

struct ColliderDesc {
    ShapeDesc shape;
    PhysicsPose pose;
    int layer = 0;
    bool isTrigger = false;
    bool enabled = true;
    void* user = nullptr;
    // Colliders with the same non-zero entity act as one participant in trigger
    // and collision contacts and never block each other. 0 = on its own.
    uint64_t entity = 0;
    BodyHandle body;  // none = static geometry
};

struct BodyDesc {
    BodyType type = BodyType::Dynamic;
    PhysicsPose pose;
    float mass = 1.0f;
    bool useGravity = true;
    int constraints = RigidbodyConstraintsNone;
    void* user = nullptr;
};

struct CharacterDesc {
    PhysicsPose pose;  // the object's pose; the capsule stays upright whatever its rotation
    Vector3 center;    // capsule centre in the object's local space
    float radius = 0.5f;
    float height = 2.0f;
    float slopeLimit = 45.0f;  // degrees
    float stepOffset = 0.3f;
    int layer = 0;
    bool enabled = true;
    void* user = nullptr;
    uint64_t entity = 0;
};

// What a character move ran into.
enum CollisionFlags : uint8_t { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

struct PhysicsRayHit {
    ColliderHandle collider;
    void* user = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

struct QueryFilter {
    int layerMask = kDefaultRaycastLayers;
    bool hitTriggers = true;
};

enum class ContactKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

// For trigger kinds `a` is the trigger (of two, the older) and `b` the other participant; for a
// collision both are solid. Users are the ColliderDesc users.
struct ContactEvent {
    ContactKind kind = ContactKind::TriggerEnter;
    ColliderHandle a, b;
    void* userA = nullptr;
    void* userB = nullptr;
    Vector3 point;             // collisions: a contact point
    Vector3 normal;            // collisions: from b towards a
    Vector3 relativeVelocity;  // collisions: velocity of a relative to b
};

}  // namespace eng
