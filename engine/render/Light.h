#pragma once
// A light. The scene's main directional light (the render settings' `sun`,
// else the first active directional light) lights every surface; screens
// change its colour, intensity and rotation. It shines along its forward axis.
// Point and spot lights (lamps) light what lies within `range` of them; the
// four nearest the camera are drawn, and a spot light shines all round.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

enum class LightType { Spot, Directional, Point };

class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
