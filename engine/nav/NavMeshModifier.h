#pragma once
// Marks an object and everything under it for the navigation bake: left out
// (doors, loose props, anything that moves) or kept.
#include "engine/core/Component.h"

namespace eng {

class NavMeshModifier : public Component {
public:
    bool ignoreFromBuild = true;
};

}  // namespace eng
