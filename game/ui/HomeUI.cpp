/*
 * Runs the home screen: its panels, its chapter cards and the two ways into play. Enabling it
 * returns to the main panel, swaps in-game music for the menu's and opens the cards recorded by
 * GameManager. PlayGame goes through the intro, while LoadGame enters the saved stage directly;
 * both finish by logging the stage start. The settings and quit panels are swapped with the main
 * one, so one of the three shows at a time.
 */
#include "game/ui/HomeUI.h"

#include "engine/core/Application.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/MapController.h"
#include "game/storage/Prefs.h"
#include "game/ui/ChooseChapter.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/PopupManager.h"
#include "game/ui/ScreenSteps.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr float kFirstSensitivity = 0.5f;

void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void UpdateHudForStage() {
    if (UIManager::ins)
        if (GamePlayUI* hud = UIManager::ins->gamePlay.get()) hud->UpdateNextMap(Prefs::SAVE_LEVEL_GAME);
}
}  // namespace

void HomeUI::Start() { UpdateSettingsSound(); }

void HomeUI::OnEnable() {
    SetActive(mainHome, true);
    SetActive(mainQuit, false);
    SetActive(mainSettings, false);
    if (AudioManager::ins) {
        AudioManager::ins->StopBackGroundIngame();
        AudioManager::ins->PlayBackGround();
    }
    ShowLight();
    SetCanvasOverlay();
    // The cards' lock state is rebuilt from the list file every time.
    if (!GameManager::ins) return;
    for (int id : GameManager::ins->LoadMap()) {
        // Ids come from stored data and are used as indexes, so with four cards only 0 to 3 are
        // accepted and others are skipped.
        if (id < 0 || static_cast<size_t>(id) >= lstChooseChapter.size()) continue;
        if (ChooseChapter* card = lstChooseChapter[static_cast<size_t>(id)].get()) card->ShowUnlocked();
    }
    // Runs after the list has been applied, because cards already open are skipped; the other way
    // round, finished cards would be reported and saved again.
    for (const auto& card : lstChooseChapter)
        if (card) card->RestoreUnlockFromCounter();
}

// Writes the default sensitivity only on the first run; the flag keeps later starts from
// overwriting the player's choice.
void HomeUI::UpdateSettingsSound() {
    if (Prefs::FIRSTGAME != 0) return;
    Prefs::FIRSTGAME = 1;
    Prefs::SAVESENDITIVITY = kFirstSensitivity;
}

// The map is asked for its intro after GameController has started the game and the intro screen is
// up.
void HomeUI::PlayGame() {
    PlayClick();
    if (GameController::ins) GameController::ins->PlayGame();
    if (UIManager::ins) UIManager::ins->ShowUI(MenuUI::IntroUI);
    if (GameController::ins)
        if (MapController* map = GameController::ins->mapController.get()) map->IntroGame();
    SwitchToIngameMusic();
    CheckNamePopStartGame();
}

// Follows the same order as a chapter card's start: load, enter the map, then update the HUD for
// the stage.
void HomeUI::LoadGame() {
    PlayClick();
    if (GameController::ins) GameController::ins->LoadGame();
    EnterLoadedMap();
    UpdateHudForStage();
    CheckNamePopStartGame();
}

// Stages are stored from 0 and logged from 1, so stage 0 is logged as 1.
void HomeUI::CheckNamePopStartGame() { LogStageStart(Prefs::SAVE_LEVEL_GAME + 1); }

void HomeUI::ShowSettings() {
    PlayClick();
    if (PopupManager::ins) PopupManager::ins->ShowPopup(PopupUI::Settings);
}

void HomeUI::BtnShowSettings() {
    PlayClick();
    SetActive(mainHome, false);
    SetActive(mainSettings, true);
}

void HomeUI::BtnHideSettings() {
    PlayClick();
    SetActive(mainSettings, false);
    SetActive(mainHome, true);
}

void HomeUI::ShowQuitGame() {
    PlayClick();
    SetActive(mainHome, false);
    SetActive(mainQuit, true);
}

void HomeUI::HideQuitGame() {
    PlayClick();
    SetActive(mainQuit, false);
    SetActive(mainHome, true);
}

void HomeUI::QuitGame() { Application::Quit(); }

// Buttons in content find these operations by the quoted names, so a C++ rename must leave the
// strings alone.
void RegisterHomeUI(eng::Registry& r) {
    r.Component<HomeUI>("HomeUI")
        .Base<UIControl>()
        .Field("lstChooseChapter", &HomeUI::lstChooseChapter)
        .Field("mainHome", &HomeUI::mainHome)
        .Field("mainQuit", &HomeUI::mainQuit)
        .Field("mainSettings", &HomeUI::mainSettings)
        .Method("PlayGame", &HomeUI::PlayGame)
        .Method("LoadGame", &HomeUI::LoadGame)
        .Method("ShowSettings", &HomeUI::ShowSettings)
        .Method("BtnShowSettings", &HomeUI::BtnShowSettings)
        .Method("BtnHideSettings", &HomeUI::BtnHideSettings)
        .Method("ShowQuitGame", &HomeUI::ShowQuitGame)
        .Method("HideQuitGame", &HomeUI::HideQuitGame)
        .Method("QuitGame", &HomeUI::QuitGame)
        .Method("UpdateSettingsSound", &HomeUI::UpdateSettingsSound)
        .Method("CheckNamePopStartGame", &HomeUI::CheckNamePopStartGame);
}

}  // namespace game
