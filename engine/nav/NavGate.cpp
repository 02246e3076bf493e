/*
 * Measures the world-space boxes that a gate's solid colliders fill. SolidBounds picks the
 * colliders among the object and its children, and ColliderWorldBounds turns each into one
 * axis-aligned box.
 */
#include "engine/nav/NavGate.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace eng {

NavGate::Box ColliderWorldBounds(const Collider& c) {
    const Transform& t = *c.transform();
    const ShapeDesc s = c.Shape();
    // Starts inside out so the first point sets both ends; a mesh without vertices returns it like
    // this, min above max.
    NavGate::Box out{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    auto grow = [&](Vector3 local) {
        const Vector3 w = t.TransformPoint(local);
        out.min = Vector3::Min(out.min, w);
        out.max = Vector3::Max(out.max, w);
    };
    if (s.type == ShapeType::TriangleMesh) {
        if (s.mesh)
            for (const Vector3& v : s.mesh->vertices) grow(s.center + v);
        return out;
    }
    Vector3 size = s.size;
    if (s.type == ShapeType::Sphere) size = Vector3::one() * (2 * s.radius);
    if (s.type == ShapeType::Capsule) size = {2 * s.radius, std::fmax(s.height, 2 * s.radius), 2 * s.radius};
    if (s.type == ShapeType::Cylinder) size = {s.size.x, s.size.y, s.size.x};
    const Vector3 h = size * 0.5f;
    // The bits of i choose the signs: 5 gives +x, -y, +z. All eight corners are needed because
    // rotation can make any of them the extreme: a 2 by 2 footprint turned 45 degrees spans about
    // 2.83.
    for (int i = 0; i < 8; ++i)
        grow(s.center + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    return out;
}

std::vector<NavGate::Box> NavGate::SolidBounds(bool standingOnly) const {
    std::vector<Box> boxes;
    // With standingOnly, an inactive gate yields an empty list; otherwise inactive and disabled
    // colliders count too.
    if (standingOnly && !gameObject()->activeInHierarchy()) return boxes;
    for (const Collider* c : gameObject()->GetComponentsInChildren<Collider>(!standingOnly)) {
        if (c->isTrigger || c->isCharacter()) continue;
        if (standingOnly && !c->isActiveAndEnabled()) continue;
        boxes.push_back(ColliderWorldBounds(*c));
    }
    return boxes;
}

void RegisterNavGate(Registry& r) { r.Component<NavGate>("NavGate"); }

}  // namespace eng
