#pragma once
// Every screen and popup of the shipped canvas as a player can meet it, for the
// layout test and the pictures taken of the layout. Each state puts the canvas
// in that shape from whatever the one before left up.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../engine/storage/FileSizeLimit.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameManager.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/HomeUI.h"
#include "game/ui/ItemRewardsPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIManager.h"

namespace layout_states {

using namespace game;

struct ScreenState {
    std::string name;
    std::function<void(World&)> show;
};

inline GameObject* Find(World& w, const std::string& path) {
    GameObject* root = w.FindRoot("UI");
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

inline void Screen(MenuUI menu) {
    // A write that goes through puts away the notice a failed one brought up.
    Prefs::SAVESENDITIVITY = 0.5f;
    PopupManager::ins->ShowPopup(PopupUI::None);
    Time::SetTimeScale(1.0f);
    UIManager::ins->ShowUI(menu);
}

// The HUD's own panels, each checked on its own over play.
constexpr const char* kHudPanels[] = {"PanelTextConditions", "TutorialTrain", "AdsInGame",  "PopupTutorials",
                                      "PopupTutorialUse",    "PanelSpeed",    "PanelDrone", "SteeringWheelUI",
                                      "LockCircle",          "UIEndGame"};

// What the states below switch on over play, switched off again before each.
constexpr const char* kHudExtras[] = {"ExitSteering", "Controls/BtnUse", "Controls/BtnUseDrone",
                                      "Controls/BtnChangeCamDrone", "Controls/BtnTeleportDrone"};

// The HUD in play at a stage, with the pick-up counter up.
inline void Play(World& w, int stage) {
    Screen(MenuUI::GamePlay);
    for (const char* name : kHudPanels)
        if (GameObject* panel = Find(w, std::string("Canvas/GamePlay/") + name)) panel->SetActive(false);
    for (const char* name : kHudExtras)
        if (GameObject* go = Find(w, std::string("Canvas/GamePlay/") + name)) go->SetActive(false);
    if (GameObject* boost = Find(w, "Canvas/GamePlay/Controls/BtnRewardSpeed")) boost->SetActive(true);
    UIManager::ins->gamePlay->tutorials.ShowMission(stage);
    if (GameObject* right = Find(w, "Canvas/GamePlay/Counters/ItemPickUpRight")) right->SetActive(true);
}

// The HUD at stage 0 with one of its own panels up.
inline std::function<void(World&)> HudPanel(const std::string& name) {
    return [name](World& w) {
        Play(w, 0);
        GameObject* panel = Find(w, "Canvas/GamePlay/" + name);
        ASSERT_NE(panel, nullptr) << name;
        panel->SetActive(true);
        // The boost's countdown takes the place of its button while it runs.
        if (name == "PanelSpeed") Find(w, "Canvas/GamePlay/Controls/BtnRewardSpeed")->SetActive(false);
    };
}

inline std::vector<ScreenState> States() {
    std::vector<ScreenState> s = {
        {"home", [](World&) { Screen(MenuUI::HomeUI); }},
        {"home settings", [](World&) { Screen(MenuUI::HomeUI), UIManager::ins->homeUI->ShowSettings(); }},
        {"home quit", [](World&) { Screen(MenuUI::HomeUI), UIManager::ins->homeUI->ShowQuitGame(); }},
        {"intro", [](World&) { Screen(MenuUI::IntroUI); }},
        {"lose", [](World&) { Screen(MenuUI::LoseUI); }},
        {"win", [](World&) { Screen(MenuUI::WinUI); }},
        {"chapter complete", [](World&) { Screen(MenuUI::WinFullChapterUI); }},
        {"pause", [](World& w) { Play(w, 0), PopupManager::ins->ShowPopup(PopupUI::Pause); }},
        {"quit over pause",
         [](World& w) {
             Play(w, 0);
             PopupManager::ins->ShowPopup(PopupUI::Pause);
             PopupManager::ins->ShowPopup(PopupUI::QuitGame);
         }},
    };
    for (int stage = 0; stage < 4; ++stage)
        s.push_back({"play, stage " + std::to_string(stage), [stage](World& w) { Play(w, stage); }});
    for (const char* panel : kHudPanels) s.push_back({panel, HudPanel(panel)});
    // The buttons that come and go with what the player does.
    const std::pair<const char*, std::vector<std::string>> groups[] = {
        {"use", {"Controls/BtnUse"}},
        {"drone", {"PanelDrone", "Controls/BtnUseDrone", "Controls/BtnChangeCamDrone", "Controls/BtnTeleportDrone"}},
        {"steering", {"SteeringWheelUI", "ExitSteering"}},
    };
    for (const auto& [name, objects] : groups)
        s.push_back({name, [objects](World& w) {
                         Play(w, 0);
                         for (const std::string& path : objects) {
                             GameObject* go = Find(w, "Canvas/GamePlay/" + path);
                             ASSERT_NE(go, nullptr) << path;
                             go->SetActive(true);
                         }
                     }});
    // The notice that progress cannot be saved, over play and over the home screen.
    for (const char* over : {"play", "home"})
        s.push_back({std::string("save notice over ") + over, [over](World& w) {
                         if (std::string(over) == "play") Play(w, 1);
                         else Screen(MenuUI::HomeUI);
                         // A full disk: a settings write fails and the game says so.
                         storage_test::FileSizeLimit full(0);
                         Prefs::SAVESENDITIVITY = 0.6f;
                     }});
    // Each reward offer over the frozen game (the shipped popup has 34).
    for (size_t i = 0; i < 34; ++i)
        s.push_back({"offer " + std::to_string(i), [i](World& w) {
                         Play(w, 0);
                         ItemRewardsPopup* offers = PopupManager::ins->itemRewardsPopup.get();
                         ASSERT_LT(i, offers->popupRewards.size());
                         offers->namePop = offers->popupRewards[i].namePopup;
                         PopupManager::ins->ShowPopup(PopupUI::ItemRewards);
                     }});
    return s;
}

struct Size {
    int w, h;
    bool resized = false;  // started in landscape, then the window was turned
    Vector4 insets;        // a phone's notch and bars: left, bottom, right, top
};

// Desktop landscape sizes, the phone's portrait, a window turned at run time,
// and phones with a notch and system bars.
inline const Size kSizes[] = {{1280, 720},
                              {1920, 1080},
                              {2560, 1440},
                              {720, 1280},
                              {720, 1280, true},
                              {720, 1280, false, {0, 34, 0, 88}},
                              {1280, 720, false, {88, 21, 88, 0}}};

inline std::string Describe(const Size& s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h) + (s.resized ? " (turned)" : "") +
           (s.insets == Vector4{} ? "" : " (notched)");
}

// The shipped canvas in a fresh world on a screen of this size, its first frame run.
inline void OpenCanvas(World& w, const Size& size) {
    w.MakeCurrent();
    w.System<UiSystem>().SetSafeInsets(size.insets);
    w.System<UiSystem>().SetScreenSize(size.resized ? Vector2{1280, 720} : Vector2{float(size.w), float(size.h)});
    w.CreateGameObject("GameManager")->AddComponent<GameManager>();
    ASSERT_TRUE(Instantiate(AssetDatabase::Get().Load<Template>("Canvas")));
    w.Step(1.0f / 60.0f);
    if (size.resized) w.System<UiSystem>().SetScreenSize({float(size.w), float(size.h)});
}

}  // namespace layout_states
