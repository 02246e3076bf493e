#pragma once
// Internal to the physics module: the records behind the handles and the Bullet
// objects they own. Only the physics .cpp files include this (it pulls in Bullet).
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace eng {

struct BodyRec;

// Bullet user-index values telling what an object's user pointer is.
enum ObjectKind : int { kObjectCollider = 1, kObjectBody = 2 };

// Broadphase groups: static geometry only ever pairs with movers.
constexpr int kGroupStatic = 1;
constexpr int kGroupMover = 2;

struct ColliderRec {
    uint32_t id = 0;
    bool character = false;
    ShapeDesc shape;
    PhysicsPose pose;
    int layer = 0;
    bool isTrigger = false;
    bool enabled = true;
    void* user = nullptr;
    uint64_t entity = 0;
    BodyRec* body = nullptr;

    // Character settings (capsule upright along world Y).
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;

    // Bullet side. A collider is either a child of its body's compound shape
    // (childIndex >= 0) or owns an object of its own.
    std::unique_ptr<btTriangleMesh> meshData;
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btCollisionObject> object;
    int childIndex = -1;
    btTransform objectToBody = btTransform::getIdentity();  // when attached
    bool inWorld = false;
};

struct BodyRec {
    uint32_t id = 0;
    BodyType type = BodyType::Dynamic;
    float mass = 1.0f;
    bool useGravity = true;
    int constraints = 0;
    void* user = nullptr;
    Vector3 scale{1, 1, 1};

    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rb;
    std::vector<ColliderRec*> colliders;  // every attached collider
    std::vector<ColliderRec*> children;   // compound child index -> collider
    bool dirty = true;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::unordered_map<uint32_t, std::unique_ptr<ColliderRec>> colliders;
    std::unordered_map<uint32_t, std::unique_ptr<BodyRec>> bodies;
    uint32_t nextId = 1;
    int treeChanges = 0;         // objects added since the broadphase trees were rebuilt
    int stepsToTreeRebuild = 0;  // the broadphase moves new static objects to its fixed tree after two steps
    std::vector<ContactEvent> events;

    // Contact state between steps. Trigger contacts are kept per (trigger,
    // other entity) with the collider that currently stands for the entity (0
    // once that collider went away without the contact ending).
    struct TriggerKey {
        uint32_t trigger;
        uint64_t entity;
        bool operator==(const TriggerKey&) const = default;
    };
    struct TriggerKeyHash {
        size_t operator()(const TriggerKey& k) const { return std::hash<uint64_t>()(k.entity * 1000003u ^ k.trigger); }
    };
    struct EntityPairHash {
        size_t operator()(const std::pair<uint64_t, uint64_t>& p) const {
            return std::hash<uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
        }
    };
    std::unordered_map<TriggerKey, uint32_t, TriggerKeyHash> triggerContacts;
    std::vector<TriggerKey> triggerOrder;  // insertion order, for stable event order
    std::unordered_map<std::pair<uint64_t, uint64_t>, bool, EntityPairHash> collisionContacts;

    ColliderRec* Find(ColliderHandle h) const;
    BodyRec* Find(BodyHandle h) const;
    // The collider behind a Bullet object (child index for compound bodies).
    ColliderRec* ColliderOf(const btCollisionObject* obj, int childIndex) const;
    static bool IsMover(const ColliderRec& c) { return c.character || (c.body && c.body->type != BodyType::Static); }
    static uint64_t EntityOf(const ColliderRec& c);
    bool InCompound(const ColliderRec& c) const {
        return c.body && c.enabled && !c.isTrigger && !c.character && c.shape.type != ShapeType::TriangleMesh;
    }

    // Shapes and poses.
    void BuildShape(ColliderRec& c);
    btTransform ShapeWorldTransform(const ColliderRec& c) const;
    btTransform ShapeLocalTransform(const ColliderRec& c) const;  // object space -> shape space offset
    bool ContainsPoint(const ColliderRec& c, const btVector3& p) const;

    // World membership.
    void Attach(ColliderRec& c);  // puts an own-object collider into the world, or marks its body dirty
    void Detach(ColliderRec& c);
    void UpdateOwnObject(ColliderRec& c);
    void RebuildBody(BodyRec& b);
    void ApplyBodySettings(BodyRec& b);
    void SyncFollowers(BodyRec& b);
    void Flush();
    void ForgetContacts(ColliderRec& c);
    // Sleeping bodies do not notice static geometry changing under them.
    void WakeBodies();
    // Only the sleeping bodies whose boxes meet [lo, hi] (what a moved collider
    // swept): a door or a lift elsewhere in the map leaves the rest asleep.
    void WakeBodiesNear(const btVector3& lo, const btVector3& hi);

    // Contacts.
    void RefreshContacts();

    // Character motion.
    uint8_t MoveCharacter(ColliderRec& c, Vector3 delta);
};

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace eng
