#pragma once
// The popups PopupManager switches between. QuitGame has no managed panel:
// asking for it simply closes the three managed popups.
#include <cstdint>
#include "engine/core/EnumList.h"

namespace game {

#define GAME_POPUP_UI_VALUES(X) X(None) X(Pause) X(ItemRewards) X(Settings) X(QuitGame)
enum class PopupUI : int32_t { GAME_POPUP_UI_VALUES(ENG_ENUM_VALUE) };

}  // namespace game
