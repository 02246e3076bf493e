#pragma once
// Which lighting preset a screen applies to the scene's main light. The value
// indexes UIControl::colors and UIControl::rotationLight.
#include <cstdint>

namespace game {

enum class LightScreen : int32_t {
    HOME = 0,
    INGAME = 1,
    LOSE = 2,
    WIN = 3,
    SELECTCHAPTER = 4,
    WINFULLCHAPTER = 5,
};

}  // namespace game
