#pragma once
// Switches to another scene a set time after its first frame. Stands in the
// start-up scene until the loading screen takes over that job.
#include <string>

#include "engine/core/Component.h"

namespace eng {

class LoadSceneOnStart : public Component {
public:
    std::string scene;
    float delay = 0.0f;
    void Start() override;

private:
    Sequence SwitchLater();
};

}  // namespace eng
