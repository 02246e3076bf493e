#pragma once
// Starting a run at a chosen stage of the map (--stage N): the profile a player
// who had got that far would have, and Continue pressed once the home screen is up.
namespace app {

constexpr int kLastStage = 3;

// Writes the progress keys and the started-level list of a player who reached
// `stage` by playing (the data folder must already be the run's).
void PrepareStageProfile(int stage);

// Presses Continue once the home screen shows and the ad manager holds the
// countdown `awaitedCountdown` (when it is 0 or more), or some seconds of the
// home screen (counted in `homeFrames`) have gone by without it; true once it has.
bool ContinueFromHome(int awaitedCountdown, int& homeFrames);

}  // namespace app
