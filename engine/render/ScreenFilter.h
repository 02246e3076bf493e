#pragma once
// The television look (scanlines, grain, colour fringes) over the whole view
// while the drone is flown. On while the component is enabled on an active
// object, normally the main camera.
#include "engine/core/Component.h"

namespace eng {

class ScreenFilter final : public Component {
public:
    float strength = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    static bool AnyActive(World& world, float* strength = nullptr);
};

}  // namespace eng
