/*
 * Packs the box's center and size into a ShapeDesc as stored, and registers both fields with
 * Collider as the base.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/core/Registry.h"

namespace eng {

ShapeDesc BoxCollider::Shape() const {
    ShapeDesc s;
    s.type = ShapeType::Box;
    s.center = center;
    s.size = size;
    return s;
}

void RegisterBoxCollider(Registry& r) {
    r.Component<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
}

}  // namespace eng
