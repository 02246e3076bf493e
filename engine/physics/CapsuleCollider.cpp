#include "engine/physics/CapsuleCollider.h"

namespace eng {

ShapeDesc CapsuleCollider::Shape() const {
    ShapeDesc s;
    s.type = ShapeType::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    return s;
}

}  // namespace eng
