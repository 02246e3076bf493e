#pragma once
// The popups PopupManager switches between. QuitGame has no managed panel:
// asking for it simply closes the three managed popups.
#include <cstdint>

namespace game {

enum class PopupUI : int32_t {
    None = 0,
    Pause = 1,
    ItemRewards = 2,
    Settings = 3,
    QuitGame = 4,
};

}  // namespace game
