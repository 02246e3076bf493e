#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// Upright along the object's Y axis; `height` is end to end.
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;

    ShapeDesc Shape() const override;
};

}  // namespace eng
