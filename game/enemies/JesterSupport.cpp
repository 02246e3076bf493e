/*
 * Looks up the game's singletons on each call, so without a controller Player() gives null, and
 * without an audio manager the sound calls do nothing.
 */
#include "game/enemies/JesterSupport.h"

#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/player/PlayerMovement.h"

namespace game::jester {

PlayerMovement* Player() {
    GameController* gc = GameController::ins;
    return gc ? gc->playerMovement.get() : nullptr;
}

void PlaySound(const char* name) {
    if (AudioManager::ins) AudioManager::ins->PlayOther(name);
}

void StopSound(const char* name) {
    if (AudioManager::ins) AudioManager::ins->StopOther(name);
}

}  // namespace game::jester
