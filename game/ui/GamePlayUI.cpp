/*
 * Drives the in-game HUD from the moment it is enabled until it is disabled. Enabling picks the
 * music, brings the saved grants and every HUD part to their starting state, starts a short
 * coroutine for the map's elevator and subscribes to pause requests; disabling undoes the
 * subscription and ends play through GameController. In between, Update watches for the tap that
 * dismisses the suggestion. What to show is decided by the saved preferences, so they are brought
 * up to date before the parts that read them.
 */
#include "game/ui/GamePlayUI.h"

#include <charconv>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/FixedTouchField.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/flow/ObjectLists.h"
#include "game/player/SelectionManager.h"
#include "game/storage/Prefs.h"
#include "game/ui/MoveRightLeftHandler.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SteeringWheelUI.h"

namespace game {

namespace {

// The controller's own map comes first and the global instance is the fallback. Both can be unset,
// so callers must test the result for null.
MapController* CurrentMap() {
    if (GameController::ins && GameController::ins->mapController) return GameController::ins->mapController.get();
    return MapController::ins;
}

// The shortest text that reads back as the same number ("5", "4.5").
std::string DecimalText(float value) {
    // The shortest form of a float fits easily in 32 characters, so the error code is not checked.
    // to_chars writes no terminating zero, which is why the string is built from the end pointer.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

}  // namespace

void GamePlayUI::OnEnable() {
    // While the intro flag is still 0 the music is left as it is.
    if (Prefs::SAVE_INTROGAME != 0 && AudioManager::ins) {
        AudioManager::ins->StopBackGround();
        AudioManager::ins->PlayBackGroundIngame();
    }
    UpdateOnEnableGame();
    StartCoroutine(IeMoveElevatorCheck());
    pauseRequests_ = Application::SubscribePauseRequest([this] {
        // Already frozen (a reward offer, or the pause popup itself): a pause
        // popup over it would hand time back on resume with the offer still open.
        if (Time::timeScale() > 0.0f) PauseGame();
    });
}

// The subscribed lambda captures this, so it has to be removed before the screen goes away.
// Clearing the id leaves no stale subscription number behind.
void GamePlayUI::OnDisable() {
    Application::UnsubscribePauseRequest(pauseRequests_);
    pauseRequests_ = 0;
    UpdateOnDisableGame();
}

// The map is looked up after the wait, not before it, so one that is set during that tenth of a
// second is still found.
Sequence GamePlayUI::IeMoveElevatorCheck() {
    co_await WaitSeconds{0.1f};
    if (MapController* map = CurrentMap()) map->MoveElevatorMap1(false);
}

// Puts the HUD into its state for the saved stage. The grants are written first because the remote
// and drone steps further down read them: at stage 3 with both at 0, the remote becomes 1 and the
// drone 2, so both are shown at once. At stage 2 nothing is granted here and the saved values
// decide.
void GamePlayUI::UpdateOnEnableGame() {
    const int s = Prefs::SAVE_LEVEL_GAME;
    // From stage 1 on, except stage 2, the remote and the drone come granted.
    if (s >= 1 && s != 2) {
        Prefs::SAVE_INTROGAME = 1;
        if (Prefs::SAVE_REMOTECONTROL == 0) Prefs::SAVE_REMOTECONTROL = 1;
        if (Prefs::SAVE_DRONECONTROL == 0) Prefs::SAVE_DRONECONTROL = 2;
    }
    tutorials.ShowMission(s);
    if (Prefs::SAVE_REMOTECONTROL != 0 && GameController::ins) SetActiveIfSet(GameController::ins->remoteControl, true);

    controls.Reset();
    drone.EnableButtons();

    // Sets the reach back to 10 on each showing, whatever it was changed to during earlier play.
    if (selection)
        if (auto* sel = selection->GetComponent<SelectionManager>()) sel->distanceRaycast = 10.0f;
    SetActiveIfSet(panelNotClick, false);
    SetActiveIfSet(selection, true);

    boost.Reset();
    SetActiveIfSet(adsInGame, false);
    speech.Hide();
    SetActiveIfSet(uIEndGame, false);
    PlayGame();
    // A drone value of 1 is not enough for the buttons; they need 2 or more.
    drone.Show(Prefs::SAVE_DRONECONTROL >= 2);
    SetCanvasOverlay();
    ShowLight();
    // The flag is set by the tap handled in Update, so once dismissed the suggestion stays hidden
    // on later showings until the flag is cleared, as ChooseChapter does when chapter 0 starts.
    if (Prefs::SAVE_DROP_HIDE_TUTORIALS != 0) tutorials.HideShowSuggest();
    else tutorials.ShowSuggest();
}

void GamePlayUI::UpdateOnDisableGame() {
    if (GameController::ins) GameController::ins->DisableGamePlay();
    controls.ReleaseJoystick();
}

// The saved flag is tested along with the tap, so the dismissal runs once and later taps pass by.
// Setting it before HideTutorialsMap1 means the next frame already sees it.
void GamePlayUI::Update() {
    // Any tap anywhere dismisses the suggestion, once it has been up a second.
    if (Input::PrimaryPointerDown() && Prefs::SAVE_DROP_HIDE_TUTORIALS == 0 && tutorials.SuggestionTakesTap()) {
        Prefs::SAVE_DROP_HIDE_TUTORIALS = 1;
        HideTutorialsMap1();
    }
    // Shows the drone buttons without changing the saved grant, so the next enabling goes by the
    // preference again.
    if (Input::GetKeyDown("B")) drone.Show(true);
}

// Passes true to the elevator, where the coroutine started on enabling passed false, so dismissing
// the suggestion also changes the map.
void GamePlayUI::HideTutorialsMap1() {
    tutorials.HideShowSuggest();
    if (MapController* map = CurrentMap()) map->MoveElevatorMap1(true);
}

// The play groups and the end panel are kept opposite: this shows the first and hides the second,
// and EndGame does the reverse.
void GamePlayUI::PlayGame() {
    SetActiveAll(UIGame, true);
    SetActiveIfSet(uIEndGame, false);
}

void GamePlayUI::EndGame() {
    SetActiveAll(UIGame, false);
    SetActiveIfSet(uIEndGame, true);
}

// Serves both the bound button and the platform's pause request. The test for frozen time belongs
// to the subscription alone; a direct call opens the popup without it.
void GamePlayUI::PauseGame() {
    if (AudioManager::ins) AudioManager::ins->Click();
    if (PopupManager::ins) PopupManager::ins->ShowPopup(PopupUI::Pause);
}

// The fixed prefix leaves room for one whole digit: 5 reads "00:05" and 4.5 reads "00:04.5". The
// text is written even when the panel is being hidden.
void GamePlayUI::ShowAdsInGame(bool isShow, float time) {
    SetActiveIfSet(adsInGame, isShow);
    if (txtAdsInGame) txtAdsInGame->text = "00:0" + DecimalText(time);
}

void GamePlayUI::Hide() { gameObject()->SetActive(false); }

// Binds content names to the screen. Entries with two member pointers reach through a part to its
// field, so content sees one flat component and a field can move between parts while its name
// stays. ShowAdsInGame, UpdateTextSpeech, ActiveSteeringWheelUI and ActiveLockCircle are not
// registered and are reached from C++ only.
void RegisterGamePlayUI(Registry& r) {
    using G = GamePlayUI;
    r.Component<G>("GamePlayUI")
        .Base<UIControl>()
        .Field("selection", &G::selection)
        .Field("UIGame", &G::UIGame)
        .Field("imgItems", &G::counters, &HudCounters::imgItems)
        .Field("moveRightLeftHandlers", &G::controls, &HudControls::moveRightLeftHandlers)
        .Field("floatingJoystick", &G::controls, &HudControls::floatingJoystick)
        .Field("steeringWheelUI", &G::controls, &HudControls::steeringWheelUI)
        .Field("btnChangeCamDrone", &G::drone, &HudDroneButtons::btnChangeCamDrone)
        .Field("btnTeleportDrone", &G::drone, &HudDroneButtons::btnTeleportDrone)
        .Field("btnUse", &G::controls, &HudControls::btnUse)
        .Field("btnUseDrone", &G::controls, &HudControls::btnUseDrone)
        .Field("itemPickUpRight", &G::counters, &HudCounters::itemPickUpRight)
        .Field("tutorialTrain", &G::tutorials, &HudTutorials::tutorialTrain)
        .Field("panelTextConditions", &G::speech, &HudSpeech::panelTextConditions)
        .Field("conditionsMap3", &G::tutorials, &HudTutorials::conditionsMap3)
        .Field("uIEndGame", &G::uIEndGame)
        .Field("adsInGame", &G::adsInGame)
        .Field("popupTutorials", &G::tutorials, &HudTutorials::popupTutorials)
        .Field("popupTutorialUse", &G::tutorials, &HudTutorials::popupTutorialUse)
        .Field("panelSpeed", &G::boost, &HudSpeedBoost::panelSpeed)
        .Field("btnRewardSpeed", &G::boost, &HudSpeedBoost::btnRewardSpeed)
        .Field("btnJump", &G::controls, &HudControls::btnJump)
        .Field("panelNotClick", &G::panelNotClick)
        .Field("panelDrone", &G::drone, &HudDroneButtons::panelDrone)
        .Field("exitBtnExitSteering", &G::controls, &HudControls::exitBtnExitSteering)
        .Field("lookCircle", &G::controls, &HudControls::lookCircle)
        .Field("flyKey", &G::counters, &HudCounters::flyKey)
        .Field("flyItem", &G::counters, &HudCounters::flyItem)
        .Field("flyUpdateDrone", &G::counters, &HudCounters::flyUpdateDrone)
        .Field("itemPickupUI", &G::counters, &HudCounters::itemPickupUI)
        .Field("imgKeyPickupRight", &G::counters, &HudCounters::imgKeyPickupRight)
        .Field("itemFly", &G::counters, &HudCounters::itemFly)
        .Field("imgItemPickupRight", &G::counters, &HudCounters::imgItemPickupRight)
        .Field("textConditions", &G::speech, &HudSpeech::textConditions)
        .Field("textItemPickupRight", &G::counters, &HudCounters::textItemPickupRight)
        .Field("textKeyPickupRight", &G::counters, &HudCounters::textKeyPickupRight)
        .Field("txtAdsInGame", &G::txtAdsInGame)
        .Field("txtMis", &G::tutorials, &HudTutorials::txtMis)
        .Field("imgMis", &G::tutorials, &HudTutorials::imgMis)
        .Field("fixedTouchField", &G::controls, &HudControls::fixedTouchField)
        .Field("uIPlayGame", &G::uIPlayGame)
        .Field("timeSpeed", &G::boost, &HudSpeedBoost::timeSpeed)
        .Field("tutorialsPaper", &G::tutorials, &HudTutorials::tutorialsPaper)
        .Field("clickTutorial", &G::tutorials, &HudTutorials::clickTutorial)
        .Method("UpdateOnEnableGame", &G::UpdateOnEnableGame)
        .Method("UpdateOnDisableGame", &G::UpdateOnDisableGame)
        .Method("ControlItemPickUp", &G::ControlItemPickUp)
        .Method("UpdateItemRight", &G::UpdateItemRight)
        .Method("UpdateItemRight0s", &G::UpdateItemRight0s)
        .Method("UpdateKeyRight", &G::UpdateKeyRight)
        .Method("UpdateItemFirst", &G::UpdateItemFirst)
        .Method("UpdateNextMap", &G::UpdateNextMap)
        .Method("UpdateTextConditionNone", &G::UpdateTextConditionNone)
        .Method("EndGame", &G::EndGame)
        .Method("PlayGame", &G::PlayGame)
        .Method("RewardSpeed", &G::RewardSpeed)
        .Method("RewardsBoost", &G::RewardsBoost)
        .Method("ShowSuggest", &G::ShowSuggest)
        .Method("HideShowSuggest", &G::HideShowSuggest)
        .Method("HideTutorialsMap1", &G::HideTutorialsMap1)
        .Method("PauseGame", &G::PauseGame)
        .Method("HidTutorialTrain", &G::HidTutorialTrain)
        .Method("HideConditionsMap3", &G::HideConditionsMap3)
        .Method("Hide", &G::Hide)
        .Method("ChangeDrone", &G::ChangeDrone)
        .Method("ChangeLocationDron", &G::ChangeLocationDron)
        .Method("SetActiveButtonDrone", &G::SetActiveButtonDrone)
        .Method("EnableJoyStick", &G::EnableJoyStick)
        .Method("DisableJoyStick", &G::DisableJoyStick)
        .Method("DisableJoyStickEndGame", &G::DisableJoyStickEndGame)
        .Method("Jump", &G::Jump)
        .Method("ExitSteeringWheelUI", &G::ExitSteeringWheelUI);
}

}  // namespace game
