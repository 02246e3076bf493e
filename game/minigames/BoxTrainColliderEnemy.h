#pragma once
// The rear of the player's train: when the kangaroo rams it, the luggage flies off.
#include <memory>
#include <vector>

#include "engine/content/Content.h"
#include "game/common/Engine.h"

namespace game {

class BoxTrainColliderEnemy : public Component {
public:
    std::shared_ptr<Template> trainCarTemplate;
    std::vector<Ref<GameObject>> trainsCarParent;  // what flies off
    Ref<Transform> parentRoom;                     // holds what flew off

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
