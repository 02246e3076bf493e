#pragma once
// Starting a run at a chosen stage of the map (--stage N): the profile a player
// who had got that far would have, and Continue pressed once the home screen is up.
namespace app {

constexpr int kLastStage = 3;

// Writes the progress keys and the started-level list of a player who reached
// `stage` by playing (the data folder must already be the run's).
void PrepareStageProfile(int stage);

// Presses Continue the first time the home screen shows; true once it has.
bool ContinueFromHome();

}  // namespace app
