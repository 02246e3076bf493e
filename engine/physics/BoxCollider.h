/*
 * A collider shaped as a box, one unit per side by default.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    ShapeDesc Shape() const override;
};

}  // namespace eng
