#pragma once
// The wind zone of a fan: while the fan blows it pushes the player away from
// the fan. The one "WindBlow" sound stands for the push being set, so zones
// side by side never fight over the player.
#include "game/common/Engine.h"

namespace game {

class FanAddForce : public Component {
public:
    Ref<Transform> m_fan;  // the push points from it to the zone
    float speedFan = 0.0f;
    bool checkSoundFan = false;  // the fan is blowing

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace game
