#pragma once
// Steps several screens and popups share. Each reaches the managers through
// their `ins` and skips its work when a manager is missing (tests, tools).
#include <string>

namespace game {

// The button click sound.
void PlayClick();
// An analytics event through FirebaseLog.
void SendEvent(const std::string& name);
// Whether the device can reach the network right now.
bool IsOnline();

// Stage-start analytics: the play event with the caller's number, then the
// start event of the current stage, once per installation.
void LogStageStart(int playNumber);
// After a map load by Continue or a chapter card: straight into play when the
// opening was already seen, else the opening with the in-game music.
void EnterLoadedMap();
// The music switch from the menus to the map.
void SwitchToIngameMusic();

// Sound effects and speech off, home music on. The lose screen starts the
// music before it stops the sounds; the win screens do it the other way.
void StopRunSounds(bool musicFirst);
// A room may have muted the in-game music; give it back when music is on.
void UnmuteIngameMusicIfOn();
// An interstitial once the play-time countdown has run out (and, when asked,
// the device is online).
void OfferInterstitial(bool needNetwork);

}  // namespace game
