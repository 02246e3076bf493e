#pragma once
// Scrolls the main texture of its renderer at a constant speed in real time.
#include "game/common/Engine.h"

namespace eng {
class MeshRenderer;
}  // namespace eng

namespace game {

class ScrollTexture : public Component {
public:
    float scrollSpeedX = 0.0f;
    float scrollSpeedY = 0.0f;
    Ref<MeshRenderer> meshRenderer;

    void Start() override;
    void Update() override;
};

}  // namespace game
