#pragma once
// The full screens UIManager switches between; None hides them all.
#include <cstdint>
#include "engine/core/EnumList.h"

namespace game {

#define GAME_MENU_UI_VALUES(X) X(None) X(GamePlay) X(HomeUI) X(LoseUI) X(WinUI) X(WinFullChapterUI) X(IntroUI)
enum class MenuUI : int32_t { GAME_MENU_UI_VALUES(ENG_ENUM_VALUE) };

}  // namespace game
