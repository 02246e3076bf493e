#pragma once
// The desktop run: an SDL window with the OpenGL renderer, mouse, touch and
// keyboard as input, sound through SDL_mixer, the ad overlay, screenshots.
#include "app/GameApp.h"

namespace eng {
class ScriptPlayer;
}  // namespace eng

namespace app {

// Exit code of the run; kNoWindow when no window could be opened (the caller
// then runs headless).
constexpr int kNoWindow = -100;
int RunWindowed(GameApp& game, eng::ScriptPlayer* script);

}  // namespace app
