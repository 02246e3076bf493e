#pragma once
// Which lighting preset a screen applies to the scene's main light. The value
// indexes UIControl::colors and UIControl::rotationLight.
#include <cstdint>
#include "engine/core/EnumList.h"

namespace game {

#define GAME_LIGHT_SCREEN_VALUES(X) X(HOME) X(INGAME) X(LOSE) X(WIN) X(SELECTCHAPTER) X(WINFULLCHAPTER)
enum class LightScreen : int32_t { GAME_LIGHT_SCREEN_VALUES(ENG_ENUM_VALUE) };

}  // namespace game
