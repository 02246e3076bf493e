/*
 * Puts the player on a waypoint path and hands control back at its end. MoveWithSlide gives the
 * pawn's follower a path and a speed and leaves ResetBox as the end action. When slideEndGame is
 * set, the IeEndStage coroutine runs beside the ride and calls SwitchStage, which changes the
 * stage and starts the follower on the second path, with ResetBoxNextMap as its end action.
 * riding_ blocks a second start until an end action or a switch-off clears it.
 */
#include "game/mechanisms/Slide.h"

#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/audio/AudioManager.h"
#include "game/drone/DroneMovement.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/flow/ObjectLists.h"
#include "game/flow/StageAdvance.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr float kSoundLead = 0.5f;
constexpr float kOverlay = 4.0f;
constexpr int kKeyCounter = 1;

GamePlayUI* Hud() { return UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr; }

PlayerMovement* Pawn() {
    GameController* gc = GameController::ins;
    return gc ? gc->playerMovement.get() : nullptr;
}

// The map held by the GameController comes first, and MapController::ins is the fallback. Both can
// be missing, so callers must test the result for null.
MapController* CurrentMap() {
    if (GameController::ins && GameController::ins->mapController) return GameController::ins->mapController.get();
    return MapController::ins;
}

// The controller and the capsule go off and on as a pair: off in MoveWithSlide, on again in
// EndRide.
void SetPawnShapes(PlayerMovement& pawn, bool on) {
    if (pawn.controller) pawn.controller->SetEnabled(on);
    if (pawn.capsuleCollider) pawn.capsuleCollider->SetEnabled(on);
}

// Look back in the pawn's hands, level, and its shapes on again.
void EndRide() {
    if (AudioManager::ins) AudioManager::ins->StopOther(PreConsts::AUDIO_MoveSlide);
    PlayerMovement* pawn = Pawn();
    if (!pawn) return;
    SetPawnShapes(*pawn, true);
    if (SetCamControl* look = pawn->setCamControl.get()) {
        look->moveCamPath = false;
        look->tempCamTarget = Vector2{0.0f, 0.0f};
    }
}

}  // namespace

void Slide::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    MoveWithSlide();
}

// Switching the stage off disables the slide in the middle of a ride. Without this the flag would
// stay set and the slide would refuse its next start.
void Slide::OnDisable() { riding_ = false; }

void Slide::MoveWithSlide() {
    if (riding_) return;
    riding_ = true;
    if (AudioManager::ins) AudioManager::ins->PlayOther(PreConsts::AUDIO_MoveSlide);
    PlayerMovement* pawn = Pawn();
    PathFollower* follower = pawn ? pawn->pathFollower.get() : nullptr;
    // With no pathPlayer the follower keeps whatever path it already had.
    if (follower && pathPlayer) follower->SetPath(pathPlayer.get());
    SetActiveAll(kangarooChild, true);
    if (pawn) {
        if (SetCamControl* look = pawn->setCamControl.get()) {
            look->moveCamPath = true;
            if (look->camTarget) look->camTarget->SetLocalEulerAngles(Vector3{rotationPlayer, 0.0f, 0.0f});
        }
        SetPawnShapes(*pawn, false);
    }
    if (follower) {
        follower->SetSpeed(speedLine);
        follower->StartFollowing();
        // Stays with the pawn's follower: a later ride of this pawn runs it again.
        Ref<Slide> self(this);
        follower->AddEndAction([self] {
            if (self) self->ResetBox();
        });
    }
    StartCoroutine(IeEndStage());
}

void Slide::ResetBox() {
    riding_ = false;
    EndRide();
}

void Slide::ResetBoxNextMap() {
    riding_ = false;
    EndRide();
    if (GamePlayUI* hud = Hud()) SetActiveIfSet(hud->uIPlayGame, false);
    MapController* map = CurrentMap();
    if (!map) return;
    // With SAVE_LEVEL_GAME at 3 this switches off entry 2 of mapActive, the stage before the
    // current one.
    if (const auto* left = EntryAt(map->mapActive, Prefs::SAVE_LEVEL_GAME - 1)) SetActiveIfSet(*left, false);
}

// The game:: prefix picks the free function; without it the method would call itself without end.
void Slide::CheckNamePopStartGame() { game::CheckNamePopStartGame(); }

// MoveWithSlide starts this for every ride, and a slide that does not end the stage leaves on the
// first line. Otherwise the stage changes about 4.5 s after the start (0.5 s, then 4 s), however
// long the path is.
Sequence Slide::IeEndStage() {
    if (!slideEndGame) co_return;
    if (AudioManager::ins) AudioManager::ins->PlayOther(PreConsts::AUDIO_MoveSlide);
    co_await WaitSeconds{kSoundLead};
    if (GamePlayUI* hud = Hud()) {
        // The joystick stays off while the end screen is up; SwitchStage turns it on again.
        hud->DisableJoyStick();
        SetActiveIfSet(hud->uIEndGame, true);
    }
    co_await WaitSeconds{kOverlay};
    // The slide sits in the stage it switches off: everything from here on
    // happens in this one step.
    SwitchStage();
}

void Slide::SwitchStage() {
    GameController* gc = GameController::ins;
    // Cleared before the new stage goes on, because train components read this value in their
    // OnEnable to choose between the start and the station.
    if (gc) gc->vtSpawnAgain = 0;
    CheckNamePopStartGame();
    // Read only after CheckNamePopStartGame, so that everything below uses the level as that call
    // leaves it.
    const int s = Prefs::SAVE_LEVEL_GAME;
    MapController* map = CurrentMap();
    if (map) SetActiveAll(map->mapActive, false);

    GamePlayUI* hud = Hud();
    if (hud) hud->tutorials.ShowMission(s);
    // Zeroed ahead of UpdateKeyRight, so the key display is refreshed after the reset and not
    // before it.
    if (gc)
        if (TheNumberOfItems* keys = EntryAt(gc->theNumberOfItems, kKeyCounter)) keys->number = 0;
    if (hud) hud->UpdateKeyRight();

    // The drone moves only if the map has a load point for this stage; otherwise it stays where it
    // is.
    if (map && gc && gc->droneMovement)
        if (const auto* point = EntryAt(map->posLoadDroneGame, s); point && *point)
            gc->droneMovement->transform()->SetPosition((*point)->position());
    if (map) map->ActivateStage(s);
    if (hud) {
        SetActiveIfSet(hud->uIEndGame, false);
        SetActiveIfSet(hud->uIPlayGame, true);
        hud->EnableJoyStick();
    }

    PlayerMovement* pawn = Pawn();
    PathFollower* follower = pawn ? pawn->pathFollower.get() : nullptr;
    // By now the stage has changed in any case; without a follower only the second ride is left
    // out.
    if (!follower) return;
    // The first ride may still be under way, so it is stopped before the path is replaced. If
    // pathSlideNextMap is unset, the follower starts again on the path it has.
    follower->StopFollowing();
    if (pathSlideNextMap) follower->SetPath(pathSlideNextMap.get());
    follower->SetSpeed(speedLine);
    follower->StartFollowing();
    Ref<Slide> self(this);
    follower->AddEndAction([self] {
        if (self) self->ResetBoxNextMap();
    });
}

void RegisterSlide(Registry& r) {
    r.Component<Slide>("Slide")
        .Base<Items>()
        .Field("speedLine", &Slide::speedLine)
        .Field("rotationPlayer", &Slide::rotationPlayer)
        .Field("slideEndGame", &Slide::slideEndGame)
        .Field("kangarooChild", &Slide::kangarooChild)
        .Field("pathSlideNextMap", &Slide::pathSlideNextMap)
        .Method("MoveWithSlide", &Slide::MoveWithSlide)
        .Method("ResetBox", &Slide::ResetBox)
        .Method("ResetBoxNextMap", &Slide::ResetBoxNextMap)
        .Method("CheckNamePopStartGame", &Slide::CheckNamePopStartGame);
}

}  // namespace game
