#include "engine/physics/BoxCollider.h"

namespace eng {

ShapeDesc BoxCollider::Shape() const {
    ShapeDesc s;
    s.type = ShapeType::Box;
    s.center = center;
    s.size = size;
    return s;
}

}  // namespace eng
