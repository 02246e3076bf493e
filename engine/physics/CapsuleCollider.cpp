/*
 * Packs the capsule's center, radius and height into a ShapeDesc and registers them. The default
 * height 2 and radius 0.5 leave a straight middle part of length 1.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/core/Registry.h"

namespace eng {

ShapeDesc CapsuleCollider::Shape() const {
    ShapeDesc s;
    s.type = ShapeType::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    return s;
}

void RegisterCapsuleCollider(Registry& r) {
    r.Component<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
}

}  // namespace eng
