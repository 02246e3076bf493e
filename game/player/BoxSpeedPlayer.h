#pragma once
// A speed strip: crossing it sets the pawn's walking speed, boosted (1.2 x the
// normal speed) or back to normal, shows its sign and spends the strip.
#include "game/common/Engine.h"

namespace game {

class BoxSpeedPlayer : public Component {
public:
    Ref<GameObject> objSpeed;  // shown when the strip is crossed
    int speedFlash = 0;        // 0: boosted speed; anything else: the normal speed

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
