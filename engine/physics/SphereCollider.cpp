#include "engine/physics/SphereCollider.h"

namespace eng {

ShapeDesc SphereCollider::Shape() const {
    ShapeDesc s;
    s.type = ShapeType::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

}  // namespace eng
