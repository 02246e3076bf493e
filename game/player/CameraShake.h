#pragma once
// Shakes a camera object by position or rotation when a monster strikes or a map ends.
#include "game/common/Engine.h"

namespace game {

class CameraShake : public Component {
public:
    Ref<Transform> shake;
    float timeShake = 3.0f;
    float vibration = 10.0f;

    void OnDisable() override;

    void ShakeCamera(bool shakePos);
};

}  // namespace game
