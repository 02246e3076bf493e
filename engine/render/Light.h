#pragma once
// A light. The scene's main directional light (the render settings' `sun`,
// else the first active directional light) lights every surface; screens
// change its colour, intensity and rotation. It shines along its forward axis.
// Point and spot lights (lamps) light what lies within `range` of them; the
// four nearest the camera are drawn, and a spot light shines all round.
#include "engine/core/Component.h"
#include "engine/core/EnumList.h"
#include "engine/math/Math.h"

namespace eng {

#define ENG_LIGHT_TYPES(X) X(Spot) X(Directional) X(Point)
enum class LightType { ENG_LIGHT_TYPES(ENG_ENUM_VALUE) };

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
