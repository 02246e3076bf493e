/*
 * Gives the item kinds one guarded way to sound, camera, HUD, counters and analytics. The managers
 * are looked up again on each call, so nothing here keeps a pointer to one between maps. Steps
 * that return nothing can be called without a check, but the pointers from Hud and Counter must be
 * tested by the caller.
 */
#include "game/items/ItemSupport.h"

#include "engine/camera/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/ObjectLists.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/services/FirebaseLog.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

// MOVEY with a distance of 2 gives (0, 2, 0). On false the offset is left untouched, so callers
// must test the result before using it.
bool SlideOffset(MovePosition mode, float d, Vector3& offset) {
    switch (mode) {
        case MovePosition::MOVEX: offset = Vector3{d, 0, 0}; return true;
        case MovePosition::MOVEY: offset = Vector3{0, d, 0}; return true;
        case MovePosition::MOVEZ: offset = Vector3{0, 0, d}; return true;
        default: return false;
    }
}

void PlaySound(const std::string& name) {
    if (AudioManager::ins) AudioManager::ins->PlayOther(name);
}

void StopSound(const std::string& name) {
    if (AudioManager::ins) AudioManager::ins->StopOther(name);
}

void PlaySpeech(const std::string& name) {
    if (AudioManager::ins) AudioManager::ins->PlayOtherSoundSpeech(name);
}

void SetIndicator(MeshRenderer* indicator, size_t slot, const std::shared_ptr<Texture>& texture) {
    if (!indicator) return;
    // A slot that yields no material is skipped, so an indicator without it keeps its look.
    if (auto m = indicator->material(slot)) m->mainTexture = texture;
}

void SetBlendTime(float seconds) {
    GameController* gc = GameController::ins;
    if (gc && gc->cameraBrain) gc->cameraBrain->SetDefaultBlendTime(seconds);
}

void PlayerCamTarget(bool give) {
    GameController* gc = GameController::ins;
    if (!gc || !gc->playerMovement || !gc->playerMovement->setCamControl) return;
    if (give) gc->playerMovement->setCamControl->SetCamTargetTrue();
    else gc->playerMovement->setCamControl->SetCamTargetFalse();
}

GamePlayUI* Hud() { return UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr; }

// Callers change the count through the returned pointer, as Hammer does when it is picked up.
TheNumberOfItems* Counter(int kind) {
    return GameController::ins ? EntryAt(GameController::ins->theNumberOfItems, kind) : nullptr;
}

void SendItemEvent(const std::string& name) { FirebaseLog::Send(name); }

// The preference is both the event's name and its sent mark. Any value but 0 blocks the event, and
// the mark is set after the sending.
void SendItemEventOnce(const IntPref& key) {
    if (key != 0) return;
    FirebaseLog::Send(key.key());
    key = 1;
}

}  // namespace game
