#pragma once
// The progress bookkeeping every stage ending inside a map performs: the win
// event of the stage left, the stored stage advanced, the play event of the
// new one, the HUD counters set up for it, and the new stage's start event,
// sent once per device (the started-level list file remembers it).
namespace game {

void CheckNamePopStartGame();

}  // namespace game
