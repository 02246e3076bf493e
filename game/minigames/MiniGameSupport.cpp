/*
 * Wraps the audio, UI and game-flow singletons in helpers that check the instance first, so the
 * components need no checks of their own. With no audio manager, play and stop do nothing and a
 * sound reads as off.
 */
#include "game/minigames/MiniGameSupport.h"

#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/storage/PreConsts.h"
#include "game/ui/UIManager.h"

namespace game {

bool IsPlayer(const Collider& other) { return other.gameObject()->CompareTag(PreConsts::TAG_PLAYER); }

void LoseEndingMiniGame() {
    if (UIManager::ins) UIManager::ins->ShowUI(MenuUI::LoseUI);
    GameController* gc = GameController::ins;
    // The lose screen is already requested by now; without a controller only the in-game flag and
    // the map are left alone.
    if (!gc) return;
    gc->inGame = false;
    if (gc->mapController) gc->mapController->gameObject()->SetActive(false);
}

void PlayMiniGameSound(const std::string& name) {
    if (AudioManager::ins) AudioManager::ins->PlayOther(name);
}

void StopMiniGameSound(const std::string& name) {
    if (AudioManager::ins) AudioManager::ins->StopOther(name);
}

bool MiniGameSoundOn(const std::string& name) {
    return AudioManager::ins && AudioManager::ins->CheckIfTheSoundIsOn(name);
}

void ShowIfSet(GameObject* obj, bool state) {
    if (obj) obj->SetActive(state);
}

}  // namespace game
