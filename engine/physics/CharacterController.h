#pragma once
// A capsule moved by Move(): it slides along walls, rests on floors, climbs
// slopes up to `slopeLimit` and steps up to `stepOffset`. It stays upright
// whatever its object's rotation. Writing the transform teleports it.
#include "engine/physics/Collider.h"

namespace eng {

class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    Vector3 center;
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;

    // Moves by `motion` (world units); nothing happens while disabled or inactive.
    uint8_t Move(Vector3 motion);
    // Whether the last move ended on something underfoot.
    bool isGrounded() const { return (lastFlags_ & CollidedBelow) != 0; }
    uint8_t collisionFlags() const { return lastFlags_; }

    ShapeDesc Shape() const override;
    bool isCharacter() const override { return true; }

private:
    uint8_t lastFlags_ = CollidedNone;
};

}  // namespace eng
