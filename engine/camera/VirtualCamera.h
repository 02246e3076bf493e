#pragma once
// A camera position the brain can show: its pose is its object's transform,
// read every frame, with its own lens. Activating its object (or enabling it)
// makes it a candidate; among candidates the highest priority wins and, on a
// tie, the one activated last.
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {

class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60.0f;  // the lens
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // Rises with every activation; 0 while inactive.
    uint64_t activationOrder() const { return activation_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t activation_ = 0;
};

}  // namespace eng
