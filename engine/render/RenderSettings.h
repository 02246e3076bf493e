#pragma once
// The scene's lighting environment: flat ambient light and exponential fog.
// One per scene; when several are live the first activated wins. The
// defaults suit a dark, foggy horror scene.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Light.h"

namespace eng {

class RenderSettings final : public Component {
public:
    static constexpr Color kDefaultAmbient{0.12f, 0.12f, 0.14f, 1};
    static constexpr Color kDefaultFogColor{0.03f, 0.03f, 0.04f, 1};
    static constexpr float kDefaultFogDensity = 0.04f;

    Color ambientLight = kDefaultAmbient;
    bool fog = true;
    Color fogColor = kDefaultFogColor;
    float fogDensity = kDefaultFogDensity;
    Ref<Light> sun;  // the main light; unset = the first active directional light

    // The live settings of `world`, or null (the renderer then uses the defaults).
    static RenderSettings* Find(World& world);
    static Light* MainLight(World& world);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
