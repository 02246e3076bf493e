// Feeds the static colliders of a map into the navigation bake: boxes as boxes,
// triangle meshes as their triangles, round shapes as their bounding boxes.
// Triggers, character capsules and anything carried by a rigid body (doors,
// lifts, loose props) move or let agents through, so they stay out.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"

namespace eng {

namespace {

void AddCollider(const Collider& c, NavMeshGeometry& out) {
    const Transform& t = *c.transform();
    const ShapeDesc s = c.Shape();
    const Vector3 scale = t.lossyScale();
    const Vector3 absScale{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    Vector3 size;
    switch (s.type) {
        case ShapeType::Box: size = s.size; break;
        case ShapeType::Sphere: size = Vector3::one() * (2 * s.radius); break;
        case ShapeType::Capsule: size = {2 * s.radius, std::fmax(s.height, 2 * s.radius), 2 * s.radius}; break;
        case ShapeType::Cylinder: size = {s.size.x, s.size.y, s.size.x}; break;
        case ShapeType::TriangleMesh: {
            if (!s.mesh) return;
            std::vector<Vector3> verts;
            verts.reserve(s.mesh->vertices.size());
            for (const Vector3& v : s.mesh->vertices) verts.push_back(t.TransformPoint(s.center + v));
            std::vector<int> idx(s.mesh->indices.begin(), s.mesh->indices.end());
            // A mirroring scale turns every triangle over: turn them back.
            if (scale.x * scale.y * scale.z < 0)
                for (size_t i = 0; i + 2 < idx.size(); i += 3) std::swap(idx[i + 1], idx[i + 2]);
            out.Append(verts, idx);
            return;
        }
    }
    out.AddBox(t.TransformPoint(s.center), Vector3::Scale(size, absScale) * 0.5f, t.rotation());
}

// A character (the pawn with its controller) and everything it carries moves.
bool OnCharacter(const GameObject& go) {
    for (const Transform* t = go.transform(); t; t = t->parent())
        for (const Collider* c : t->gameObject()->GetComponents<Collider>())
            if (c->isCharacter()) return true;
    return false;
}

void CollectColliders(GameObject& go, NavMeshGeometry& out) {
    if (OnCharacter(go)) return;
    for (const Collider* c : go.GetComponents<Collider>()) {
        if (!c->enabled() || c->isTrigger || c->attachedRigidbody()) continue;
        AddCollider(*c, out);
    }
}

}  // namespace

// Static colliders are the walkable and blocking geometry of a baked surface.
void RegisterColliderGeometry(Registry&) { NavMeshSurface::AddGeometryCollector(CollectColliders); }

}  // namespace eng
