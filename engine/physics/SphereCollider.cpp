/*
 * Turns the sphere's center and radius into the ShapeDesc used by physics, and registers both
 * fields on top of those of Collider.
 */
#include "engine/physics/SphereCollider.h"
#include "engine/core/Registry.h"

namespace eng {

ShapeDesc SphereCollider::Shape() const {
    ShapeDesc s;
    s.type = ShapeType::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

void RegisterSphereCollider(Registry& r) {
    r.Component<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
}

}  // namespace eng
