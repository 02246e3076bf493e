#pragma once
// A gate across the track that swings open when the train's head reaches it.
#include "game/common/Engine.h"

namespace game {

class BoxOpenRoadTrain : public Component {
public:
    Ref<Transform> road1;  // the two wings
    Ref<Transform> road2;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
