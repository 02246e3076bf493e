/*
 * Builds the scene in a fixed order: data folder, current world, asset root, managers, HUD,
 * popups, then a first frame. What the rig builds is kept in plain pointers, while map, player and
 * drone are asked from the controller on each call, since a start or a revive replaces them. Game
 * time advances through Frames, on which Seconds and Tap are built. Key presses are only queued
 * until the next step.
 */
#pragma once
// A headless game scene for the run's spine: the two managers, the screen
// manager with a HUD built in code, the popup manager with a rewards popup,
// a camera brain and a screen filter. Maps, player and drone come from the
// small templates next to this file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../../support/OfferPanels.h"
#include "../DataDir.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ScreenFilter.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenVisualManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/drone/DroneMovement.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/MapController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SelectionManager.h"
#include "game/player/SetCamControl.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/ItemRewardsPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/Vectors.h"

namespace flowtest {

using namespace game;

// An empty variable counts as unset, and both cases fall back to the path fixed at build time.
inline std::string SourceDir() {
    const char* src = std::getenv("GAME_SOURCE_DIR");
    return src && *src ? src : FLOW_SOURCE_DIR;
}

inline std::string FixtureRoot() { return SourceDir() + "/tests/game/flow/content"; }

// The order of the first two members matters: the data folder is set up before the world and
// outlives it.
struct FlowRig {
    DataDir dir;
    World w;
    GameController* gc = nullptr;
    GameManager* gm = nullptr;
    UIManager* ui = nullptr;
    GamePlayUI* hud = nullptr;
    PopupManager* popups = nullptr;
    GameObject* rewards = nullptr;
    CameraBrain* brain = nullptr;
    ScreenFilter* filter = nullptr;
    GameObject* remote = nullptr;
    GameObject* droneControl = nullptr;
    std::vector<std::shared_ptr<Sprite>> icons;

    // The asset root must be set before BuildManagers, which loads the pawn templates from it. The
    // name goes into the data folder's name, which keeps the stored keys and files of differently
    // named tests apart.
    explicit FlowRig(const std::string& name) : dir("flow-" + name) {
        w.MakeCurrent();
        AssetDatabase::Get().SetRoot(FixtureRoot());
        BuildManagers();
        BuildHud();
        BuildPopups();
        Frames(1);  // first frames: the screen manager shows the home screen
    }

    // Tear down the way the game does, and let the frame end finish every
    // deferred destroy: the world's own teardown must not meet queued ones.
    ~FlowRig() {
        ui->ShowUI(MenuUI::None);
        // A test that never started a run has no map to switch off.
        if (gc->mapController) gc->mapController->gameObject()->SetActive(false);
        // The time scale is static, so a test that ended while paused would freeze the one after
        // it.
        Time::SetTimeScale(1.0f);
        Frames(1);
    }

    // Leaves construction open, so the caller can still add components, children and references.
    // Each build method then closes it once, on its top object; an object made directly in a test
    // needs its own FinishConstruction.
    GameObject* Obj(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject* go = w.CreateUnconstructed(name, parent ? parent->transform() : nullptr);
        go->SetActive(active);
        return go;
    }

    void BuildManagers() {
        GameObject* root = Obj("Managers");
        gm = root->AddComponent<GameManager>();
        // The 4 is the map's locationItem, the index of the counter that UpdateLevel clears.
        gm->map = {Map{"Map1", "", 0, 4}};
        gc = root->AddComponent<GameController>();
        gc->playerTemplate = AssetDatabase::Get().Load<Template>("Player");
        gc->droneTemplate = AssetDatabase::Get().Load<Template>("Drone");
        // Reported here, where the path is known, instead of showing up later as a missing pawn in
        // some test.
        if (!gc->playerTemplate || !gc->droneTemplate)
            ADD_FAILURE() << "pawn templates missing under " << FixtureRoot();
        // Start and revive both have to give this speed to the new player, and the tests compare
        // against 7.
        gc->speedPlayer = 7.0f;
        // Each kind's goal is its own index, so kind3 starts at 0 and needs 3. A start must reset
        // the first number and leave the second.
        for (int k = 0; k < 6; ++k) gc->theNumberOfItems.push_back({"kind" + std::to_string(k), 0, k, nullptr});
        gc->numberKeys = {{"key0", 0}, {"key1", 0}};
        remote = Obj("RemoteInHand", root, false);
        droneControl = Obj("DroneControls", root, false);
        gc->remoteControl = remote;
        gc->droneControl = droneControl;
        GameObject* cam = Obj("MainCamera", root);
        brain = cam->AddComponent<CameraBrain>();
        filter = cam->AddComponent<ScreenFilter>();
        filter->SetEnabled(false);
        gc->cameraBrain = brain;
        gc->screenFilter = filter;
        w.FinishConstruction(root);
    }

    GameObject* ButtonObj(const std::string& name, GameObject* parent) {
        GameObject* go = Obj(name, parent);
        go->AddComponent<Button>();
        return go;
    }

    void BuildHud() {
        GameObject* canvas = Obj("Canvas");
        ui = canvas->AddComponent<UIManager>();
        // The panel starts hidden, and showing the GamePlay screen is what switches it on.
        GameObject* panel = Obj("GamePlay", canvas, false);
        hud = panel->AddComponent<GamePlayUI>();
        ui->gamePlay = hud;
        for (int k = 0; k < 6; ++k) {
            auto s = std::make_shared<Sprite>();
            s->name = "icon" + std::to_string(k);
            s->size = {32, 32};
            icons.push_back(s);
        }
        hud->counters.imgItems = icons;
        GameObject* sel = Obj("Selection", panel, false);
        // Starts at 2, which neither view uses: the drone sets 3 and the player 10, so a switch
        // that leaves it untouched is noticed.
        sel->AddComponent<SelectionManager>()->distanceRaycast = 2.0f;
        hud->selection = sel;
        hud->UIGame = {Obj("Controls", panel, false), Obj("Counters", panel, false)};
        hud->controls.floatingJoystick = Obj("Joystick", panel)->AddComponent<FloatingJoystick>();
        hud->drone.btnChangeCamDrone = ButtonObj("BtnDrone", panel);
        hud->drone.btnTeleportDrone = ButtonObj("BtnRecall", panel);
        hud->controls.btnUse = ButtonObj("BtnUse", panel);
        hud->controls.btnUseDrone = ButtonObj("BtnUseDrone", panel);
        hud->boost.btnRewardSpeed = ButtonObj("BtnBoost", panel);
        hud->controls.btnJump = ButtonObj("BtnJump", panel);
        auto* group = hud->controls.btnJump->AddComponent<CanvasGroup>();
        group->blocksRaycasts = false;
        hud->tutorials.popupTutorials = ButtonObj("Suggestion", panel);
        hud->tutorials.popupTutorials->SetActive(false);
        hud->counters.itemPickUpRight = Obj("ItemCounter", panel, false);
        hud->speech.panelTextConditions = Obj("Speech", panel);
        hud->speech.textConditions = hud->speech.panelTextConditions->AddComponent<Text>();
        hud->uIEndGame = Obj("EndGame", panel);
        hud->adsInGame = Obj("AdsPanel", panel);
        hud->txtAdsInGame = hud->adsInGame->AddComponent<Text>();
        hud->boost.panelSpeed = Obj("SpeedPanel", panel);
        hud->panelNotClick = Obj("Blocker", panel);
        hud->drone.panelDrone = Obj("DroneHint", panel, false);
        hud->controls.lookCircle = Obj("LockCircleOverlay", panel);
        hud->controls.exitBtnExitSteering = Obj("ExitSteering", panel);
        hud->counters.flyKey = Obj("FlyKey", panel)->transform();
        // Key and item start at opposite x, 100 and -100, so swapping the two shows in their
        // positions.
        hud->counters.flyKey->SetLocalPosition({100, 50, 0});
        hud->counters.flyItem = Obj("FlyItem", panel)->transform();
        hud->counters.flyItem->SetLocalPosition({-100, 50, 0});
        hud->counters.itemPickupUI = Obj("LastPick", panel)->AddComponent<Image>();
        hud->counters.itemFly = Obj("FlyIcon", panel, false)->AddComponent<Image>();
        hud->counters.imgItemPickupRight = Obj("ItemIcon", panel)->AddComponent<Image>();
        hud->counters.imgKeyPickupRight = Obj("KeyIcon", panel)->AddComponent<Image>();
        hud->counters.textItemPickupRight = Obj("ItemCount", panel)->AddComponent<Text>();
        hud->counters.textKeyPickupRight = Obj("KeyCount", panel)->AddComponent<Text>();
        // Texts and pictures are filled in step, so one index means the same mission in both
        // lists.
        for (int s = 0; s < 4; ++s) {
            hud->tutorials.txtMis.push_back(Obj("Mission" + std::to_string(s), panel));
            hud->tutorials.imgMis.push_back(Obj("MissionPic" + std::to_string(s), panel));
        }
        w.FinishConstruction(canvas);
    }

    void BuildPopups() {
        GameObject* root = Obj("Popups");
        popups = root->AddComponent<PopupManager>();
        // Hidden at first, so its active flag alone tells a test whether the popup has opened.
        rewards = Obj("ItemRewards", root, false);
        popups->itemRewardsPopup = rewards->AddComponent<ItemRewardsPopup>();
        w.FinishConstruction(root);
        GiveOfferPanels(w, *popups->itemRewardsPopup);
    }

    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) w.Step(dt);
    }
    // Rounds to whole steps: 9.5 s at 0.25 s is int(38 + 0.5) = 38 steps. The added half keeps a
    // quotient just below a whole number from losing a step. A wait under half a step, such as 0.1
    // s, runs no step at all.
    void Seconds(float s, float dt = 0.25f) { Frames(static_cast<int>(s / dt + 0.5f), dt); }

    // Queues the event without stepping. Run a frame between Press and Release, or both reach the
    // game in the same step.
    void Press(const char* key) { w.System<InputSystem>().state().Push(InputEvent::KeyDown(key)); }
    void Release(const char* key) { w.System<InputSystem>().state().Push(InputEvent::KeyUp(key)); }
    // A touch that goes down in one frame and up in the next.
    void Tap() {
        auto& in = w.System<InputSystem>().state();
        in.Push(InputEvent::PointerDown(0, {5, 5}));
        Frames(1);
        in.Push(InputEvent::PointerUp(0, {5, 5}));
        Frames(1);
    }

    // Null until a start has made a map. Find goes through it unchecked, and the pivot and body
    // helpers do the same with the pawns, so call those only while a run has them.
    MapController* map() const { return gc->mapController.get(); }
    GameObject* Find(const std::string& path) const {
        Transform* t = map()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    PlayerMovement* player() const { return gc->playerMovement.get(); }
    DroneMovement* drone() const { return gc->droneMovement.get(); }
    GameObject* playerPivot() const { return player()->setCamControl->camTarget->gameObject(); }
    GameObject* dronePivot() const { return drone()->setCamControl->camTarget->gameObject(); }
    GameObject* droneBody() const { return drone()->setCamControl->body->gameObject(); }
    // True needs both components on. False does not tell which one is off, so a test that expects
    // them off checks each by itself.
    bool DroneTweensEnabled() const {
        return drone()->gameObject()->GetComponent<TweenAnimation>()->enabled() &&
               drone()->gameObject()->GetComponent<TweenVisualManager>()->enabled();
    }
};

}  // namespace flowtest
