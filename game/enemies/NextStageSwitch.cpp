/*
 * Changes stage in one pass without waiting: it lets the pawn go, switches the old stage off,
 * clears the key count and drone controls, places drone and player for the new stage, activates it
 * and brings the play UI back. One stage index serves the mission text, the load points and the
 * activation. A missing controller, map, pawn or HUD skips only the steps that need it.
 */
#include "game/enemies/NextStageSwitch.h"

#include "game/drone/DroneMovement.h"
#include "game/flow/FlowRecords.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/flow/ObjectLists.h"
#include "game/flow/StageAdvance.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr int kKeyCounter = 1;

GamePlayUI* Hud() { return UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr; }

MapController* CurrentMap() {
    if (GameController::ins && GameController::ins->mapController) return GameController::ins->mapController.get();
    return MapController::ins;
}

// A missing entry or an empty slot leaves the object where it is.
void MoveTo(Transform* t, const std::vector<Ref<Transform>>& points, int s) {
    if (!t) return;
    if (const auto* point = EntryAt(points, s); point && *point) t->SetPosition((*point)->position());
}

// A pawn still riding something in the stage being switched off would go off with it.
void FreePawn(PlayerMovement* pawn) {
    // A pawn without a parent keeps its rotation; only one that is detached here is turned
    // upright.
    if (!pawn || !pawn->transform()->parent()) return;
    pawn->transform()->SetParent(nullptr);
    pawn->transform()->SetRotation(Quaternion::identity());
}

}  // namespace

void SwitchToNextStage(Vector2 lookAngles, bool dropDrone) {
    GameController* gc = GameController::ins;
    PlayerMovement* pawn = gc ? gc->playerMovement.get() : nullptr;
    // The drone's switch goes below: a player still flying then would be left on the drone for good.
    if (gc && gc->moveDrone) gc->ChangeDrone();
    FreePawn(pawn);
    // Must come before the new stage is activated: KangarooMap2Movement reads this on enable and
    // plays its door route only when it is not above 0.
    if (gc) gc->vtSpawnAgain = 0;
    CheckNamePopStartGame();
    // Read after the call above, so that a change it makes to the saved level reaches everything
    // below.
    const int s = Prefs::SAVE_LEVEL_GAME;
    MapController* map = CurrentMap();
    if (map) SetActiveAll(map->mapActive, false);

    GamePlayUI* hud = Hud();
    if (hud) hud->tutorials.ShowMission(s);
    if (dropDrone) {
        Prefs::SAVE_REMOTECONTROL = 0;
        Prefs::SAVE_DRONECONTROL = 0;
    }
    if (gc) SetActiveIfSet(gc->remoteControl, false);
    if (gc)
        if (TheNumberOfItems* keys = EntryAt(gc->theNumberOfItems, kKeyCounter)) keys->number = 0;
    if (hud) {
        // Comes after the key count is zeroed, so the refresh does not work from the old stage's
        // number.
        hud->UpdateKeyRight();
        SetActiveIfSet(hud->drone.btnTeleportDrone, false);
        SetActiveIfSet(hud->drone.btnChangeCamDrone, false);
    }

    // Drone and player are placed before the stage comes on, so that objects enabled with it find
    // them at the load points already.
    if (map && gc && gc->droneMovement) MoveTo(gc->droneMovement->transform(), map->posLoadDroneGame, s);
    if (map && pawn) MoveTo(pawn->transform(), map->posLoadPlayerGame, s);
    if (pawn && pawn->setCamControl) pawn->setCamControl->tempCamTarget = lookAngles;
    if (map) map->ActivateStage(s);
    if (hud) {
        SetActiveIfSet(hud->uIEndGame, false);
        SetActiveIfSet(hud->uIPlayGame, true);
        hud->EnableJoyStick();
    }
}

}  // namespace game
