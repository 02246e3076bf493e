#pragma once
// The full screens UIManager switches between; None hides them all.
#include <cstdint>

namespace game {

enum class MenuUI : int32_t {
    None = 0,
    GamePlay = 1,
    HomeUI = 2,
    LoseUI = 3,
    WinUI = 4,
    WinFullChapterUI = 5,
    IntroUI = 6,
};

}  // namespace game
