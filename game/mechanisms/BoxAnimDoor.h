#pragma once
// A double door that slides open when the player walks up to it; it may also
// switch the room's music bed. It fires once.
#include <vector>

#include "game/common/Engine.h"

namespace game {

class BoxAnimDoor : public Component {
public:
    std::vector<Ref<Transform>> door;  // the two leaves
    float timeMove = 0.0f;
    float distanceMove = 0.0f;
    bool playBGLeaf = false;

    void OnTriggerEnter(Collider& other) override;

private:
    Sequence IeOpen();
};

}  // namespace game
