#pragma once
// What the thorn hall's pieces share: telling the player apart, the lose
// ending, and the effect sounds.
#include <string>

#include "game/common/Engine.h"

namespace game {

bool IsPlayer(const Collider& other);

// The lose screen comes up, play stops, and the map goes away with everything on it.
void LoseEndingMiniGame();

void PlayMiniGameSound(const std::string& name);
void StopMiniGameSound(const std::string& name);
bool MiniGameSoundOn(const std::string& name);

// The shown or hidden state of an object that may be unset.
void ShowIfSet(GameObject* obj, bool state);

}  // namespace game
