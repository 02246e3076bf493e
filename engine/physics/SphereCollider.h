/*
 * A collider whose shape is a sphere given by center and radius.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    ShapeDesc Shape() const override;
};

}  // namespace eng
