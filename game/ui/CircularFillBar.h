#pragma once
// A bench piece for sliced sprites: holding space grows the sprite's drawn size
// and logs it.
#include "game/common/Engine.h"

namespace eng {
class Rigidbody;
class SpriteRenderer;
}  // namespace eng

namespace game {

class CircularFillBar : public Component {
public:
    Ref<Rigidbody> rb;  // not used
    Ref<SpriteRenderer> sprRend;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
