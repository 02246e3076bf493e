/*
 * Ends the run when a player-tagged collider enters the zone; LoseRun is a free function so that
 * other deaths can end the same way.
 */
#include "game/player/DeadZone.h"

#include "engine/physics/Collider.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/storage/PreConsts.h"
#include "game/ui/UIManager.h"

namespace game {

void LoseRun() {
    if (UIManager::ins) UIManager::ins->ShowUI(MenuUI::LoseUI);
    GameController* gc = GameController::ins;
    if (!gc) return;
    gc->inGame = false;
    // Kept last because the caller may itself live in the map being switched off.
    if (gc->mapController) gc->mapController->gameObject()->SetActive(false);
}

void DeadZone::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    LoseRun();
}

void RegisterDeadZone(Registry& r) { r.Component<DeadZone>("DeadZone"); }

}  // namespace game
