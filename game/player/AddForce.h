#pragma once
// A loose object that flies off when bumped: by the player straight along the
// world's forward axis, by the drone away from where the player stands.
#include "game/common/Engine.h"

namespace eng {
class Rigidbody;
}  // namespace eng

namespace game {

class AddForce : public Component {
public:
    bool player = false;  // react to the player
    bool drone = false;   // react to the drone
    Ref<Rigidbody> rb;    // its own body, fetched on the first frame
    float force = 5.0f;

    void Start() override;
    void OnCollisionEnter(Collision& collision) override;
};

}  // namespace game
