#pragma once
// A track marker that blinks at a slightly irregular pace while it is shown.
#include "game/common/Engine.h"

namespace eng {
class MeshRenderer;
}  // namespace eng

namespace game {

class RoadNN : public Component {
public:
    Ref<MeshRenderer> meshRenderer;

    void OnEnable() override;

    void NhapNhayMesh();

private:
    Sequence IeBlink();
    Coroutine blink_;
};

}  // namespace game
