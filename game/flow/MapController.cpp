/*
 * Runs what is special to one loaded map: its opening, stage restarts, room music and the lift and
 * puzzle movements. The opening steps through a row of cameras and ends in EnterPlay, which a skip
 * reaches too, so play begins the same way on both paths. GameController opens a stage through
 * ActivateStage and, after a defeat, calls the reset method for that stage, which reads the
 * checkpoint back from the controller. The two room music flags remember which track a restart has
 * to bring back.
 */
#include "game/flow/MapController.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenVisualManager.h"
#include "game/audio/AudioManager.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameController.h"
#include "game/flow/ObjectLists.h"
#include "game/items/Items.h"
#include "game/items/LockCircle.h"
#include "game/mechanisms/Drawer.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/services/ManagerAds.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/IntroUI.h"
#include "game/ui/ScreenSteps.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// A local position to end at, not a distance, so moving the lift again once it is down leaves it
// there.
constexpr Vector3 kLiftDown{0.0f, -0.0059f, 0.0138f};

// Unit vector for the chosen axis, to be scaled by the caller. NONE gives zero, though both
// callers return before they would use it.
Vector3 AxisOf(Rotation r) {
    switch (r) {
        case Rotation::MOVEX: return {1, 0, 0};
        case Rotation::MOVEY: return {0, 1, 0};
        case Rotation::MOVEZ: return {0, 0, 1};
        default: return Vector3::zero();
    }
}

}  // namespace

void MapController::Awake() { ins = this; }

// Clears the pointer only if it is still this map's, since a replacement may have set it already.
void MapController::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void MapController::OnEnable() {
    // A continued game shows the map as the opening left it.
    if (Prefs::SAVE_INTROGAME == 1) ShowAfterIntro();
}

// Destroys the listed objects for good, so enabling the map again does not bring them back.
void MapController::OnDisable() {
    SetActiveAll(kangarooChild, false);
    for (const auto& go : removeObj)
        if (go) world().Destroy(go.get());
}

// Used by the full opening, the skip and a continued game, so all three leave the map looking the
// same.
void MapController::ShowAfterIntro() {
    SetActiveAll(activeFalse, false);
    SetActiveIfSet(activeTrue, true);
}

// Changes the shared camera brain, so the value stays in force for later camera changes until it
// is set again.
void MapController::SetBlend(float seconds) {
    GameController* gc = GameController::ins;
    if (gc && gc->cameraBrain) gc->cameraBrain->SetDefaultBlendTime(seconds);
}

// The blend time is set before the cameras change, so that this change uses it. An index outside
// camIntro is passed over: the opening gives -1 as the first source because no shot is on yet.
void MapController::SwitchCamera(int from, int to, float blend) {
    SetBlend(blend);
    if (const auto* cam = EntryAt(camIntro, from)) SetActiveIfSet(*cam, false);
    if (const auto* cam = EntryAt(camIntro, to)) SetActiveIfSet(*cam, true);
}

void MapController::IntroGame() { StartCoroutine(IeIntroGame()); }

// Takes about 20 seconds: 1 on the first camera, 17.5 over the six shots and 1.5 for the fade.
// NextIntro can end it at any wait, so whatever must be true afterwards belongs in EnterPlay or
// ShowAfterIntro.
Sequence MapController::IeIntroGame() {
    intro_ = GameController::ins;
    co_await NextFrame{};

    // Hidden for the length of the opening; EnterPlay shows the player again.
    if (intro_ && intro_->playerMovement) intro_->playerMovement->gameObject()->SetActive(false);
    SwitchCamera(-1, 0, 0.0f);
    co_await WaitSeconds{1.0f};
    // Each shot: the blend into it, and how long it holds.
    static constexpr struct {
        float blend;
        // Counted from the start of the blend, so the last shot moves for 2 of its 8 seconds and
        // then rests for 6. The other shots leave as soon as they arrive.
        float hold;
    } kShots[] = {{5.0f, 5.0f}, {0.5f, 0.5f}, {2.0f, 2.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {2.0f, 8.0f}};
    // Six shots lead from camera 0 to camera 6, so camIntro needs seven entries for the full run.
    int shot = 0;
    for (const auto& s : kShots) {
        SwitchCamera(shot, shot + 1, s.blend);
        ++shot;
        co_await WaitSeconds{s.hold};
    }
    if (UIManager::ins && UIManager::ins->introUI) UIManager::ins->introUI->BGWhiteToBlack();
    co_await WaitSeconds{1.5f};

    ShowAfterIntro();
    // This index is the camera the last shot ends on, so adding or removing a shot means changing
    // it as well.
    if (const auto* last = EntryAt(camIntro, 6)) SetActiveIfSet(*last, false);
    // With no blend time, the change to the player's camera is a straight cut.
    SetBlend(0.0f);
    EnterPlay();
}

// The running opening is stopped first; otherwise it would wake later, switch cameras during play
// and enter play a second time. It stops every coroutine of this component, not just the opening.
void MapController::NextIntro() {
    StopAllCoroutines();
    // The skip can come during any shot, so all the opening's cameras are switched off rather than
    // one.
    SetActiveAll(camIntro, false);
    ShowAfterIntro();
    SetBlend(0.0f);
    EnterPlay();
    if (AudioManager::ins) AudioManager::ins->StopOther(PreConsts::AUDIO_STEP);
}

// The player is shown first, then the gameplay screen, and only then is the HUD filled for the
// current map and stage. Each part is tested by itself, so a missing player or screen does not
// hold back the rest.
void MapController::EnterPlay() {
    GameController* gc = GameController::ins;
    if (gc && gc->playerMovement) {
        PlayerMovement* p = gc->playerMovement.get();
        p->gameObject()->SetActive(true);
        if (p->setCamControl && p->setCamControl->camTarget) p->setCamControl->camTarget->gameObject()->SetActive(true);
    }
    if (UIManager::ins) UIManager::ins->ShowUI(MenuUI::GamePlay);
    // From here on the opening counts as seen, and OnEnable will show the map in its after-intro
    // state.
    Prefs::SAVE_INTROGAME = 1;
    GamePlayUI* hud = UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr;
    if (hud) hud->UpdateItemFirst(gc ? gc->numLevel : 0);
    // Run on the ad manager so the countdown outlives the map.
    if (ManagerAds::ins) ManagerAds::ins->StartCoroutine(ManagerAds::ins->IeCheckShowAds());
    if (hud) hud->UpdateNextMap(Prefs::SAVE_LEVEL_GAME);
}

void MapController::ResetScriptedObjects() { SetActiveAll(setActiveTrueObj, true); }

// Checkpoints 0 to 4 are all restored in the same way; a number outside that range changes
// nothing.
void MapController::ResetMap1() {
    const int checkpoint = GameController::ins ? GameController::ins->vtSpawnAgain : 0;
    if (checkpoint >= 0 && checkpoint <= 4) ResetScriptedObjects();
}

// Only switches the stage on. The caller has to switch the other stages off first, as StartMap
// does.
void MapController::ActivateStage(int stage) {
    const auto* root = EntryAt(mapActive, stage);
    if (!root || !*root) return;
    (*root)->SetActive(true);
}

// Checkpoint 0 stands the door up again and brings the kangaroo back. Checkpoint 1 leaves both as
// they are and switches on boxEndGameMap2 instead. Other numbers restore nothing.
void MapController::ResetMap2() {
    const int checkpoint = GameController::ins ? GameController::ins->vtSpawnAgain : 0;
    if (checkpoint == 0) {
        ResetScriptedObjects();
        SetActiveAll(doorBreak, false);
        SetActiveAll(doorNotBreak, true);
        SetActiveIfSet(kangarooMap2, true);
    } else if (checkpoint == 1) {
        ResetScriptedObjects();
        SetActiveIfSet(boxEndGameMap2, true);
    }
}

void MapController::PlayRoomMusic(const char* nameSound) {
    AudioManager* am = AudioManager::ins;
    if (!am) return;
    am->PlayOther(nameSound);
    // Muted rather than stopped, so the normal music can come back when EndRoomMusic asks for it.
    if (am->sourceBackGroundIngame) am->sourceBackGroundIngame->mute = true;
}

// Checkpoints 0 to 2 can bring back the flower track and checkpoint 3 the leaf track, each only if
// its flag is set. The scripted objects are restored either way.
void MapController::ResetMap3() {
    const int checkpoint = GameController::ins ? GameController::ins->vtSpawnAgain : 0;
    if (checkpoint >= 0 && checkpoint <= 2) {
        if (bGMRoomFlower) PlayRoomMusic(PreConsts::AUDIO_BGMJesterRoomFlower);
        ResetScriptedObjects();
    } else if (checkpoint == 3) {
        if (bGMRoomLeaf) PlayRoomMusic(PreConsts::AUDIO_BGMJesterRoomLeaf);
        ResetScriptedObjects();
    }
}

// Stops one track before starting the other, so they do not play over each other, and then moves
// the flags along, so that a restart at checkpoint 3 plays the leaf track. With no loaded map the
// sound still changes but no flag is set.
void MapController::SwitchToLeafMusic() {
    if (AudioManager* am = AudioManager::ins) {
        am->StopOther(PreConsts::AUDIO_BGMJesterRoomFlower);
        am->PlayOther(PreConsts::AUDIO_BGMJesterRoomLeaf);
    }
    MapController* map = GameController::ins ? GameController::ins->mapController.get() : nullptr;
    if (!map) return;
    map->bGMRoomFlower = false;
    map->bGMRoomLeaf = true;
}

// Stops both tracks without asking which one is playing. With both flags cleared, a later
// ResetMap3 starts no room music.
void MapController::EndRoomMusic() {
    if (AudioManager* am = AudioManager::ins) {
        am->StopOther(PreConsts::AUDIO_BGMJesterRoomFlower);
        am->StopOther(PreConsts::AUDIO_BGMJesterRoomLeaf);
    }
    UnmuteIngameMusicIfOn();
    MapController* map = GameController::ins ? GameController::ins->mapController.get() : nullptr;
    if (!map) return;
    map->bGMRoomFlower = false;
    map->bGMRoomLeaf = false;
}

// Either of two reasons sends the lift down: a click, or the stored tutorial key being 1. A call
// with false therefore moves it only when that key is set.
void MapController::MoveElevatorMap1(bool checkClick) {
    Transform* lift = elevatorMap1.get();
    if (!lift) return;
    // The code tween takes over from the lift's idle animation.
    auto stopIdle = [lift] {
        if (auto* a = lift->gameObject()->GetComponent<TweenAnimation>()) a->SetEnabled(false);
        if (auto* v = lift->gameObject()->GetComponent<TweenVisualManager>()) v->SetEnabled(false);
    };
    if (checkClick) {
        stopIdle();
        DOLocalMove(lift, kLiftDown, 1.5f).SetEase(Ease::Linear);
    }
    if (Prefs::SAVE_DROP_HIDE_TUTORIALS == 1) {
        stopIdle();
        DOLocalMove(lift, kLiftDown, 2.0f);
    }
}

// Turns the pair in opposite directions. The angles are targets and are not added to the present
// ones: with MOVEY and 90, moveObj1 goes to (0, 90, 0) and moveObj2 to (0, -90, 0).
void MapController::MoveRotation(int sttMi) {
    const MiniGame* mg = EntryAt(miniGames, sttMi);
    if (!mg || mg->rotations == Rotation::NONE) return;
    const Vector3 euler = AxisOf(mg->rotations) * mg->rotation;
    if (mg->moveObj1) DOLocalRotate(mg->moveObj1.get(), euler, 1.5f);
    if (mg->moveObj2) DOLocalRotate(mg->moveObj2.get(), euler * -1.0f, 1.5f);
}

// Slides the pair in opposite directions from where they stand now. With MOVEX and 2, an object at
// x 5 goes to 7 and its partner at x 9 also goes to 7. Each further call adds the offset again,
// unlike MoveRotation.
void MapController::MovePosition(int sttMi) {
    const MiniGame* mg = EntryAt(miniGames, sttMi);
    if (!mg || mg->rotations == Rotation::NONE) return;
    const Vector3 offset = AxisOf(mg->rotations) * mg->rotation;
    if (Transform* a = mg->moveObj1.get()) DOLocalMove(a, a->localPosition() + offset, 2.0f);
    if (Transform* b = mg->moveObj2.get()) DOLocalMove(b, b->localPosition() - offset, 2.0f);
}

static void RegisterRotation(eng::Registry& r) {
    // The names come from the same list that defines the enum, so a new value is registered by
    // adding it there; AxisOf still needs its own case, or the value yields no movement.
    r.Enum<Rotation>("Rotation", ENG_ENUM_NAMES(Rotation, GAME_ROTATION_VALUES));
}

static void RegisterMiniGame(eng::Registry& r) {
    r.Record<MiniGame>("MiniGame")
        .Field("items", &MiniGame::items)
        .Field("rotations", &MiniGame::rotations)
        .Field("moveObj1", &MiniGame::moveObj1)
        .Field("moveObj2", &MiniGame::moveObj2)
        .Field("rotation", &MiniGame::rotation)
        .Field("camConditions", &MiniGame::camConditions)
        .Field("numberCode", &MiniGame::numberCode)
        .Field("objActive", &MiniGame::objActive);
}

static void RegisterSpawnAgain(eng::Registry& r) {
    r.Record<SpawnAgain>("SpawnAgain").Field("pointSpawn", &SpawnAgain::pointSpawn);
}

static void RegisterSpawnAgainRotation(eng::Registry& r) {
    r.Record<SpawnAgainRotation>("SpawnAgainRotation").Field("rotSpawn", &SpawnAgainRotation::rotSpawn);
}

static void RegisterVTPosTeleDrone(eng::Registry& r) {
    r.Record<VTPosTeleDrone>("VTPosTeleDrone").Field("posTele", &VTPosTeleDrone::posTele);
}

// The enum and records come along because the component's fields are built from them. Only the
// methods listed here can be reached by name; steps such as EnterPlay and ActivateStage are called
// from code.
void RegisterMapController(eng::Registry& r) {
    RegisterRotation(r);
    RegisterMiniGame(r);
    RegisterSpawnAgain(r);
    RegisterSpawnAgainRotation(r);
    RegisterVTPosTeleDrone(r);
    r.Component<MapController>("MapController")
        .Field("enemyController", &MapController::enemyController)
        .Field("miniGames", &MapController::miniGames)
        .Field("pointMoveAI", &MapController::pointMoveAI)
        .Field("vTPosTeleDrone", &MapController::vTPosTeleDrone)
        .Field("spawnAgains", &MapController::spawnAgains)
        .Field("spawnAgainRotations", &MapController::spawnAgainRotations)
        .Field("posLoadPlayerGame", &MapController::posLoadPlayerGame)
        .Field("posLoadDroneGame", &MapController::posLoadDroneGame)
        .Field("spawnPlayer", &MapController::spawnPlayer)
        .Field("mapActive", &MapController::mapActive)
        .Field("locationTeleport", &MapController::locationTeleport)
        .Field("posDrone", &MapController::posDrone)
        .Field("elevatorMap1", &MapController::elevatorMap1)
        .Field("kangarooChild", &MapController::kangarooChild)
        .Field("doorNotBreak", &MapController::doorNotBreak)
        .Field("doorBreak", &MapController::doorBreak)
        .Field("kangarooMap2", &MapController::kangarooMap2)
        .Field("boxEndGameMap2", &MapController::boxEndGameMap2)
        .Field("bGMRoomFlower", &MapController::bGMRoomFlower)
        .Field("bGMRoomLeaf", &MapController::bGMRoomLeaf)
        .Field("setActiveTrueObj", &MapController::setActiveTrueObj)
        .Field("removeObj", &MapController::removeObj)
        .Field("camIntro", &MapController::camIntro)
        .Field("activeFalse", &MapController::activeFalse)
        .Field("activeTrue", &MapController::activeTrue)
        .Field("vtTeleMap1", &MapController::vtTeleMap1)
        .Field("batteriesMap1", &MapController::batteriesMap1)
        .Field("batteriesMap2", &MapController::batteriesMap2)
        .Field("toysPickMap2", &MapController::toysPickMap2)
        .Field("toysReleaseMap2", &MapController::toysReleaseMap2)
        .Field("flowerMap3", &MapController::flowerMap3)
        .Field("drawerParent", &MapController::drawerParent)
        .Field("lockCircle", &MapController::lockCircle)
        .Field("numToyMap2", &MapController::numToyMap2)
        .Method("IntroGame", &MapController::IntroGame)
        .Method("NextIntro", &MapController::NextIntro)
        .Method("ResetMap1", &MapController::ResetMap1)
        .Method("ResetMap2", &MapController::ResetMap2)
        .Method("ResetMap3", &MapController::ResetMap3)
        .Method("MoveElevatorMap1", &MapController::MoveElevatorMap1)
        .Method("MoveRotation", &MapController::MoveRotation)
        .Method("MovePosition", &MapController::MovePosition);
}

}  // namespace game
