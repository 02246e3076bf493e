/*
 * Starts, restarts and tears down play. PlayGame and LoadGame first adjust the stored keys and
 * then meet in StartMap, which replaces the map, opens one stage, creates the player and drone and
 * clears the counters. PlayAgain keeps the map and creates both again, with the player at the
 * current checkpoint. ChangeDrone moves control between the two, and DisableGamePlay removes them.
 * The stored stage picks the spawn points, while vtSpawnAgain picks the checkpoint inside that
 * stage.
 */
#include "game/flow/GameController.h"

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/render/ScreenFilter.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenVisualManager.h"
#include "game/drone/DroneMovement.h"
#include "game/flow/GameManager.h"
#include "game/flow/MapController.h"
#include "game/flow/ObjectLists.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SelectionManager.h"
#include "game/player/SetCamControl.h"
#include "game/services/ManagerAds.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// Given to a new player by CreatePlayer, so it starts out moving down from its spawn point.
constexpr Vector3 kSpawnVelocity{0.0f, -40.0f, 0.0f};

// Null while the UI manager or its gameplay screen is absent, so callers test the result before
// use.
GamePlayUI* Hud() {
    if (!UIManager::ins) return nullptr;
    return UIManager::ins->gamePlay.get();
}

// Takes a pointer so that a failed EntryAt lookup can be passed straight in. A missing entry and
// an unset reference end the same way: an error in the log and a spawn at the origin.
Vector3 PositionOf(const Ref<Transform>* t) {
    if (t && *t) return (*t)->position();
    Log::Error("GameController: the map has no spawn point for the stored stage or checkpoint");
    return Vector3::zero();
}

// A component on the object itself wins over one on a child.
template <class C>
C* FindOn(GameObject* go) {
    if (!go) return nullptr;
    if (C* c = go->GetComponent<C>()) return c;
    return go->GetComponentInChildren<C>(true);
}

}  // namespace

void GameController::Awake() { ins = this; }

// The test keeps a controller that is destroyed late from clearing the pointer of a newer one.
void GameController::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void GameController::Start() {
    ManagerAds* ads = ManagerAds::ins;
    if (!ads || ads->checkNotShowAds) return;
    ads->ShowBanner();
    ads->CheckShowCMP_Admob();
}

// The keys are cleared before StartMap because it reads the stage from them. LEVEL is not touched,
// so a new game begins at stage 0 of the map already stored.
void GameController::PlayGame() {
    Prefs::SAVE_ClickRemoteDroneFirst = 0;
    Prefs::SAVE_ClickTeleDroneFirst = 0;
    Prefs::SAVE_LEVEL_GAME = 0;
    Prefs::SAVE_REMOTECONTROL = 0;
    Prefs::SAVE_DRONECONTROL = 0;
    Prefs::SAVE_DROP_HIDE_TUTORIALS = 0;
    Prefs::SAVE_INTROGAME = 0;
    Prefs::SAVE_DRONECONTROLFIRST = 0;
    StartMap(true);
}

// For stage 2 the opening is marked as seen before the map exists, because MapController::OnEnable
// reads that key to choose its after-intro look. The other stages go on with their keys as stored.
void GameController::LoadGame() {
    if (Prefs::SAVE_LEVEL_GAME == 2) {
        Prefs::SAVE_INTROGAME = 1;
        Prefs::SAVE_REMOTECONTROL = 0;
        Prefs::SAVE_DRONECONTROL = 0;
    }
    StartMap(false);
}

// The order matters: numLevel names the template to load, the map must exist before its spawn
// points are read, and the player must exist before SetCamPlayer can turn its view. If no map
// could be loaded, the method stops before it creates anything, with inGame already true.
void GameController::StartMap(bool newGame) {
    moveDrone = false;
    inGame = true;
    loseGame = false;
    if (mapController) world().Destroy(mapController->gameObject());
    numLevel = PlayableLevel();
    vtSpawnAgain = 0;
    LoadMapTemplate();
    MapController* map = mapController.get();
    if (!map) return;

    const int stage = Prefs::SAVE_LEVEL_GAME;
    // All stage roots go off first, so just the stored stage is left on. A stage with no entry
    // leaves them all off.
    SetActiveAll(map->mapActive, false);
    map->ActivateStage(stage);

    // A new game uses the map's single start points. A continued one looks up the points for its
    // stage, so both load lists need an entry for each stage that can be stored.
    if (newGame) {
        CreatePlayer(PositionOf(&map->spawnPlayer));
        CreateDrone(PositionOf(&map->posDrone));
        // The drone's idle animations wait for its first flight.
        SetDroneTweens(false);
    } else {
        CreatePlayer(PositionOf(EntryAt(map->posLoadPlayerGame, stage)));
        CreateDrone(PositionOf(EntryAt(map->posLoadDroneGame, stage)));
    }

    UpdateLevel();
    for (auto& entry : theNumberOfItems) entry.number = 0;
    for (auto& key : numberKeys) key.number = 0;
    if (GamePlayUI* hud = Hud()) hud->tutorials.tutorialsPaper = false;
    // One battery alone does not survive a restart.
    if (Prefs::SAVE_DRONECONTROL == 1) Prefs::SAVE_DRONECONTROL = 0;
    SetCamPlayer();
    // The map stands as play will find it: its walkable mesh is baked in this
    // loading frame, not in the first frame of play.
    if (auto* nav = world().FindSystem<eng::NavigationSystem>()) nav->BakePending();
}

// Keeps LEVEL inside the map table and writes the corrected index back. With 3 maps, a stored 5
// becomes 2 and a stored -1 becomes 0. With no table to check against, the stored value is
// returned as it is.
int GameController::PlayableLevel() const {
    const int level = Prefs::LEVEL;
    const int maps = GameManager::ins ? static_cast<int>(GameManager::ins->map.size()) : 0;
    if (maps == 0 || (level >= 0 && level < maps)) return level;
    // A stored index past the table (an older build had more maps, or the store
    // was damaged) would leave Play with no map at all.
    const int used = level < 0 ? 0 : maps - 1;
    Log::Warning("Stored map index " + std::to_string(level) + " is outside the " + std::to_string(maps) +
                 " maps; playing map " + std::to_string(used));
    Prefs::LEVEL = used;
    return used;
}

void GameController::LoadMapTemplate() {
    // Template names count from 1 while the index counts from 0, so numLevel 0 loads "Map1".
    const std::string name = "Map" + std::to_string(numLevel + 1);
    std::string error;
    auto tpl = AssetDatabase::Get().Load<Template>(name, &error);
    if (!tpl) {
        Log::Error("GameController: cannot load map template " + name + ": " + error);
        // Drops the reference to the previous map, so StartMap sees the failure and stops.
        mapController = nullptr;
        return;
    }
    GameObject* root = Instantiate(tpl);
    mapController = FindOn<MapController>(root);
    if (!mapController) Log::Error("GameController: map template " + name + " has no MapController");
}

void GameController::CreatePlayer(Vector3 position) {
    // Cleared first, so that a missing template or component leaves no reference to an earlier
    // player. Only the reference is replaced: an old player object has to be destroyed elsewhere,
    // as DisableGamePlay does.
    playerMovement = nullptr;
    if (!playerTemplate) return;
    GameObject* go = Instantiate(playerTemplate, position, Quaternion::identity());
    playerMovement = FindOn<PlayerMovement>(go);
    if (!playerMovement) return;
    playerMovement->speed = speedPlayer;
    playerMovement->velocity = kSpawnVelocity;
}

void GameController::CreateDrone(Vector3 position) {
    droneMovement = nullptr;
    if (!droneTemplate) return;
    GameObject* go = Instantiate(droneTemplate, position, Quaternion::identity());
    droneMovement = FindOn<DroneMovement>(go);
}

// Switches both kinds of tween component together and does nothing when there is no drone.
void GameController::SetDroneTweens(bool on) {
    if (!droneMovement) return;
    for (const auto& v : droneMovement->tweenVisual)
        if (v) v->SetEnabled(on);
    for (const auto& a : droneMovement->tweenAnimation)
        if (a) a->SetEnabled(on);
}

// The current map's locationItem is an index into theNumberOfItems, and that one counter is set to
// 0. A map or index outside its table changes nothing.
void GameController::UpdateLevel() {
    GameManager* gm = GameManager::ins;
    if (!gm) return;
    const Map* map = EntryAt(gm->map, Prefs::LEVEL);
    if (!map) return;
    if (TheNumberOfItems* entry = EntryAt(theNumberOfItems, map->locationItem)) entry->number = 0;
}

// The pair is pitch and yaw in degrees, so stage 2 starts turned half round. A stage above 2 keeps
// the look the player was created with.
void GameController::SetCamPlayer() {
    if (!playerMovement || !playerMovement->setCamControl) return;
    const int stage = Prefs::SAVE_LEVEL_GAME;
    if (stage == 0 || stage == 1) playerMovement->setCamControl->tempCamTarget = Vector2{0.0f, 0.0f};
    else if (stage == 2) playerMovement->setCamControl->tempCamTarget = Vector2{0.0f, -180.0f};
}

// Restarts inside the loaded map, keeping its state apart from what the stage's reset method
// restores. The stored stage and vtSpawnAgain together choose the position and the look angles.
// The drone returns to the map's general start point, whatever the checkpoint.
void GameController::PlayAgain() {
    moveDrone = false;
    inGame = true;
    loseGame = false;
    MapController* map = mapController.get();
    if (!map) return;
    map->gameObject()->SetActive(true);

    const int stage = Prefs::SAVE_LEVEL_GAME;
    const SpawnAgain* points = EntryAt(map->spawnAgains, stage);
    // A stage without a checkpoint list passes null on, which PositionOf turns into the origin and
    // an error.
    CreatePlayer(PositionOf(points ? EntryAt(points->pointSpawn, vtSpawnAgain) : nullptr));
    const SpawnAgainRotation* rots = EntryAt(map->spawnAgainRotations, stage);
    const Vector2* look = rots ? EntryAt(rots->rotSpawn, vtSpawnAgain) : nullptr;
    if (look && playerMovement && playerMovement->setCamControl) playerMovement->setCamControl->tempCamTarget = *look;
    CreateDrone(PositionOf(&map->posDrone));

    if (ManagerAds::ins) ManagerAds::ins->CheckShowAds();
    // Each reset method reads vtSpawnAgain itself, so the checkpoint must still be the one used
    // above.
    switch (stage) {
        case 0: map->ResetMap1(); break;
        case 1: map->ResetMap2(); break;
        case 2: map->ResetMap3(); break;
        default: break;
    }
}

// The new mode is worked out once from moveDrone and applied to the HUD, the reach, the pawns and
// the remote; the flag itself is written last. Call it once per switch, since a second call goes
// straight back.
void GameController::ChangeDrone() {
    const bool toDrone = !moveDrone;
    SetActiveIfSet(droneControl, toDrone);
    if (screenFilter) screenFilter->SetEnabled(toDrone);
    if (GamePlayUI* hud = Hud()) {
        for (const auto* b :
             {&hud->drone.btnTeleportDrone, &hud->controls.btnUse, &hud->controls.btnJump, &hud->boost.btnRewardSpeed})
            SetActiveIfSet(*b, !toDrone);
        if (hud->selection)
            if (auto* sel = hud->selection->GetComponent<SelectionManager>())
                sel->distanceRaycast = toDrone ? 3.0f : 10.0f;
    }
    SetPawnMode(toDrone);
    // Turned on with the first flight and left on when control returns to the player; only
    // StartMap for a new game turns them off.
    if (toDrone) SetDroneTweens(true);
    SetActiveIfSet(remoteControl, !toDrone);
    moveDrone = toDrone;
}

// Hands view, motion and look to the drone (or back to the player).
void GameController::SetPawnMode(bool drone) {
    if (PlayerMovement* p = playerMovement.get()) {
        SetCamControl* look = p->setCamControl.get();
        if (look && look->camTarget) look->camTarget->gameObject()->SetActive(!drone);
        // Movement, look and camera target change together, so that only one of the two pawns
        // answers to input and holds the view.
        p->canMove = !drone;
        if (look) look->SetEnabled(!drone);
    }
    if (DroneMovement* d = droneMovement.get()) {
        SetCamControl* look = d->setCamControl.get();
        if (look && look->camTarget) look->camTarget->gameObject()->SetActive(drone);
        d->canMove = drone;
        if (look) look->SetEnabled(drone);
        // The drone's body is hidden while it is being flown and shown again when the player looks
        // at it from outside.
        if (look && look->body) look->body->gameObject()->SetActive(!drone);
    }
}

// Leaves the loaded map alone, so PlayAgain can use it again. The pawns go, and the remote, drone
// controls and screen filter are switched off, whichever mode was in use.
void GameController::DisableGamePlay() {
    if (playerMovement) world().Destroy(playerMovement->gameObject());
    if (droneMovement) world().Destroy(droneMovement->gameObject());
    if (parentBlock && parentBlock->childCount() > 0) {
        // Only the first child is released. It is hidden and then detached, so it stays in the
        // world as an inactive object with no parent.
        Transform* block = parentBlock->GetChild(0);
        block->gameObject()->SetActive(false);
        block->SetParent(nullptr);
    }
    SetActiveIfSet(remoteControl, false);
    SetActiveIfSet(droneControl, false);
    if (screenFilter) screenFilter->SetEnabled(false);
}

void GameController::TimeShowPoupRewardsBox(int numMiss, int numCon) {
    StartCoroutine(IeShowPopupRewards(numMiss, numCon));
}

Sequence GameController::IeShowPopupRewards(int numMiss, int numCon) {
    // Stored at once, before the ten second wait, so anything reading these two fields sees the
    // new counts well before the popup appears.
    numberMissions = numMiss;
    numberConditions = numCon;
    co_await WaitSeconds{10.0f};
    if (PopupManager::ins) PopupManager::ins->ShowPopup(PopupUI::ItemRewards);
}

static void RegisterTheNumberOfItems(eng::Registry& r) {
    r.Record<TheNumberOfItems>("TheNumberOfItems")
        .Field("name", &TheNumberOfItems::name)
        .Field("number", &TheNumberOfItems::number)
        .Field("quantityToReach", &TheNumberOfItems::quantityToReach)
        .Field("itemTemplate", &TheNumberOfItems::itemTemplate);
}

static void RegisterNumberKey(eng::Registry& r) {
    r.Record<NumberKey>("NumberKey").Field("name", &NumberKey::name).Field("number", &NumberKey::number);
}

// The two records are registered here because theNumberOfItems and numberKeys are lists of them.
void RegisterGameController(eng::Registry& r) {
    RegisterTheNumberOfItems(r);
    RegisterNumberKey(r);
    r.Component<GameController>("GameController")
        .Field("theNumberOfItems", &GameController::theNumberOfItems)
        .Field("numberKeys", &GameController::numberKeys)
        .Field("playerTemplate", &GameController::playerTemplate)
        .Field("droneTemplate", &GameController::droneTemplate)
        .Field("playerMovement", &GameController::playerMovement)
        .Field("droneMovement", &GameController::droneMovement)
        .Field("mapController", &GameController::mapController)
        .Field("cameraShake", &GameController::cameraShake)
        .Field("droneControl", &GameController::droneControl)
        .Field("remoteControl", &GameController::remoteControl)
        .Field("parentBlock", &GameController::parentBlock)
        .Field("cameraBrain", &GameController::cameraBrain)
        .Field("screenFilter", &GameController::screenFilter)
        .Field("speedPlayer", &GameController::speedPlayer)
        .Field("numLevel", &GameController::numLevel)
        .Field("numberMissions", &GameController::numberMissions)
        .Field("numberConditions", &GameController::numberConditions)
        .Field("vtSpawnAgain", &GameController::vtSpawnAgain)
        .Field("inGame", &GameController::inGame)
        .Field("loseGame", &GameController::loseGame)
        .Field("moveDrone", &GameController::moveDrone)
        .Method("PlayGame", &GameController::PlayGame)
        .Method("LoadGame", &GameController::LoadGame)
        .Method("PlayAgain", &GameController::PlayAgain)
        .Method("UpdateLevel", &GameController::UpdateLevel)
        .Method("SetCamPlayer", &GameController::SetCamPlayer)
        .Method("ChangeDrone", &GameController::ChangeDrone)
        .Method("DisableGamePlay", &GameController::DisableGamePlay);
}

}  // namespace game
