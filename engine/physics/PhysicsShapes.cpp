// Bullet shapes for collider descriptions, their placement, and point containment.
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Bullet keeps a collision margin inside boxes and cylinders; thin pieces (a
// lock pointer is under 2 mm) need a margin smaller than themselves.
template <class Shape>
std::unique_ptr<btCollisionShape> WithFittingMargin(std::unique_ptr<Shape> shape, const btVector3& half) {
    // The margin is a quarter of the thinnest half extent, held between 1e-5 and 0.04. A half
    // thickness of 0.001 gives 0.00025, while a half extent of 1 would give 0.25 and is cut to
    // 0.04.
    const float smallest = std::min({half.x(), half.y(), half.z()});
    shape->setMargin(std::min(0.04f, std::max(smallest * 0.25f, 1e-5f)));
    return shape;
}

struct CapsuleSize {
    float radius;
    float cylinder;  // length of the straight part
};

// Expects a scale without signs, as both callers pass through Abs. The radius follows the larger
// of the x and z scales. Radius 0.5 and height 2 at scale 1 leave a straight part of 1; at scale
// (2, 1, 1) the radius becomes 1, nothing is left for the straight part, and the capsule turns
// into a sphere.
CapsuleSize ScaledCapsule(const ShapeDesc& s, Vector3 scale) {
    const float r = std::max(std::fabs(s.radius) * std::max(scale.x, scale.z), 1e-4f);
    const float h = std::fabs(s.height) * scale.y;
    return {r, std::max(h - 2 * r, 0.0f)};
}

}  // namespace

// Bakes the description and the pose's scale into a new Bullet shape, so a change of scale needs
// another call. The centre offset is left out; ShapeLocalTransform supplies it. Replacing btShape
// frees the old shape, so a collider that is in use must leave the world and its compound first,
// as SetColliderShape arranges.
void PhysicsWorld::Impl::BuildShape(ColliderRec& c) {
    const ShapeDesc& s = c.shape;
    const Vector3 scale = Abs(c.pose.scale);
    c.meshData.reset();
    switch (s.type) {
        case ShapeType::Box: {
            const btVector3 half =
                ToBt(Vector3::Scale(Abs(s.size), scale) * 0.5f).absolute() + btVector3(1e-5f, 1e-5f, 1e-5f);
            c.btShape = WithFittingMargin(std::make_unique<btBoxShape>(half), half);
            break;
        }
        case ShapeType::Sphere:
            c.btShape = std::make_unique<btSphereShape>(
                std::max(std::fabs(s.radius) * std::max({scale.x, scale.y, scale.z}), 1e-4f));
            break;
        case ShapeType::Capsule: {
            const CapsuleSize cs = ScaledCapsule(s, scale);
            c.btShape = std::make_unique<btCapsuleShape>(cs.radius, cs.cylinder);
            break;
        }
        case ShapeType::Cylinder: {
            // The cylinder is round: size.x is the diameter, size.z is ignored, and the larger of
            // the x and z scales applies.
            const float r = std::fabs(s.size.x) * 0.5f * std::max(scale.x, scale.z);
            const btVector3 half(r + 1e-5f, std::fabs(s.size.y) * 0.5f * scale.y + 1e-5f, r + 1e-5f);
            c.btShape = WithFittingMargin(std::make_unique<btCylinderShape>(half), half);
            break;
        }
        case ShapeType::TriangleMesh: {
            const TriangleMeshData* m = s.mesh.get();
            // An empty shape stands in for a mesh that yields no triangles, so btShape is set
            // whichever branch runs.
            if (!m || m->indices.size() < 3) {
                c.btShape = std::make_unique<btEmptyShape>();
                break;
            }
            auto mesh = std::make_unique<btTriangleMesh>(true, false);
            // Meshes keep the sign of the scale, unlike the other shapes, because a mirrored
            // object needs mirrored vertices.
            const Vector3 signedScale = c.pose.scale;
            // Leftover indices that do not fill a triangle are dropped: seven indices give two
            // triangles. A triangle that names a vertex past the end is skipped by itself.
            for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
                const uint32_t a = m->indices[i], b = m->indices[i + 1], d = m->indices[i + 2];
                if (a >= m->vertices.size() || b >= m->vertices.size() || d >= m->vertices.size()) continue;
                mesh->addTriangle(ToBt(Vector3::Scale(m->vertices[a], signedScale)),
                                  ToBt(Vector3::Scale(m->vertices[b], signedScale)),
                                  ToBt(Vector3::Scale(m->vertices[d], signedScale)));
            }
            if (mesh->getNumTriangles() == 0) {
                c.btShape = std::make_unique<btEmptyShape>();
                break;
            }
            // The shape keeps a plain pointer to the triangle data, so meshData has to own that
            // data for as long as the shape is in use.
            c.btShape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true, true);
            c.meshData = std::move(mesh);
            break;
        }
    }
    c.btShape->setUserPointer(&c);
}

// Uses the signed scale, so the centre of a mirrored object moves to the mirrored side.
btTransform PhysicsWorld::Impl::ShapeLocalTransform(const ColliderRec& c) const {
    return btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(c.shape.center, c.pose.scale)));
}

btTransform PhysicsWorld::Impl::ShapeWorldTransform(const ColliderRec& c) const {
    if (c.character) {
        // The capsule stays upright whatever the object's rotation.
        const Vector3 centre = c.pose.position + c.pose.rotation * Vector3::Scale(c.shape.center, c.pose.scale);
        return btTransform(btQuaternion::getIdentity(), ToBt(centre));
    }
    // On a body the answer comes from the body's current transform, since the simulation moves it
    // without touching c.pose. A compound child uses the transform stored at the last rebuild;
    // other colliders on the body combine objectToBody with their own offset.
    if (c.body && c.body->rb) {
        if (c.childIndex >= 0)
            return c.body->rb->getWorldTransform() * c.body->compound->getChildTransform(c.childIndex);
        return c.body->rb->getWorldTransform() * c.objectToBody * ShapeLocalTransform(c);
    }
    const btTransform object(ToBt(c.pose.rotation.normalized()), ToBt(c.pose.position));
    return object * ShapeLocalTransform(c);
}

// Takes the point into the shape's unscaled local frame and compares it with the scaled
// dimensions. The sizes are recomputed here without the small padding BuildShape adds, and points
// exactly on the surface count as inside.
bool PhysicsWorld::Impl::ContainsPoint(const ColliderRec& c, const btVector3& worldPoint) const {
    const btVector3 p = ShapeWorldTransform(c).inverse() * worldPoint;
    const Vector3 scale = Abs(c.pose.scale);
    const ShapeDesc& s = c.shape;
    switch (s.type) {
        case ShapeType::Box: {
            const Vector3 half = Vector3::Scale(Abs(s.size), scale) * 0.5f;
            return std::fabs(p.x()) <= half.x && std::fabs(p.y()) <= half.y && std::fabs(p.z()) <= half.z;
        }
        case ShapeType::Sphere: {
            const float r = std::fabs(s.radius) * std::max({scale.x, scale.y, scale.z});
            return p.length2() <= r * r;
        }
        case ShapeType::Capsule: {
            const CapsuleSize cs = ScaledCapsule(s, scale);
            const float half = cs.cylinder * 0.5f;
            // Finds the nearest point on the capsule's axis. With radius 0.5 and a straight part
            // of 1, a point at y 0.9 clamps to 0.5, lies 0.4 away and is inside. ScaledCapsule
            // keeps the straight part from going negative, which std::clamp needs for ordered
            // bounds.
            const float y = std::clamp(static_cast<float>(p.y()), -half, half);
            return (p - btVector3(0, y, 0)).length2() <= cs.radius * cs.radius;
        }
        case ShapeType::Cylinder: {
            const float r = std::fabs(s.size.x) * 0.5f * std::max(scale.x, scale.z);
            return std::fabs(p.y()) <= std::fabs(s.size.y) * 0.5f * scale.y && p.x() * p.x() + p.z() * p.z() <= r * r;
        }
        case ShapeType::TriangleMesh: return false;  // surfaces enclose nothing
    }
    return false;
}

}  // namespace eng
