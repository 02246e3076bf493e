#pragma once
// Gives the PathAgent on the same object its target's position every frame while
// enabled; the target may move and may be re-assigned at any time.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class Transform;

class TargetFollower : public Component {
public:
    Ref<Transform> target;
};

}  // namespace eng
