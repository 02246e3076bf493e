/*
 * Enters a light in its world's list of lights while it is enabled, and registers its type and
 * fields by name.
 */
#include "engine/render/Light.h"

#include "engine/core/Registry.h"
#include "engine/render/RenderRegistry.h"

namespace eng {

void Light::OnEnable() { RenderRegistry::Join(world(), &RenderRegistry::lights, this); }
void Light::OnDisable() { RenderRegistry::Leave(world(), &RenderRegistry::lights, this); }

void RegisterLight(Registry& r) {
    // Names come from the same ENG_LIGHT_TYPES list as the enum's values, so the two stay in step.
    r.Enum<LightType>("LightType", ENG_ENUM_NAMES(LightType, ENG_LIGHT_TYPES));
    r.Component<Light>("Light")
        .Field("lightType", &Light::type)  // "type" names the component in content
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
}

}  // namespace eng
