#pragma once
// A lamp that flickers between two colours for as long as it is switched on.
#include <vector>

#include "game/common/Engine.h"

namespace eng {
class Light;
class MeshRenderer;
}  // namespace eng

namespace game {

class ChangeLampMove : public Component {
public:
    Ref<MeshRenderer> meshRenderer;  // the lamp's shade
    Ref<Light> lightLamp;
    std::vector<Color> color;  // the two colours it swaps between

    void OnEnable() override;

    void ChangeLamp();

private:
    Sequence IeChangeLamp();
    void SetColour(size_t index);
};

}  // namespace game
