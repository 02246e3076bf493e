/*
 * Builds a complete small game in one constructor: services first, then the world, the managers,
 * the HUD and the floor, followed by one frame. Objects are created unconstructed, given their
 * components and fields, and finished through their root, so setup code has to keep that order.
 * Tests then set input, run frames and read the state back through the raw pointers, which the
 * world owns. The pawn is added separately because its position and surroundings differ between
 * tests.
 */
#pragma once
// A headless play world: the game controller and game manager, an audio
// manager whose effect table puts "Step" at entry 7, the screen manager with
// a HUD (stick, look pad, jump and drone buttons) and the three end screens,
// the popup manager with the rewards popup, a main camera and a floor. Tests
// add the pawn, items and monsters they need.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/OfferPanels.h"
#include "../DataDir.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FixedTouchField.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/MapController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/services/ManagerAds.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/ItemRewardsPopup.h"
#include "game/ui/LoseUI.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WinFullChapterUI.h"
#include "game/ui/WinUI.h"
#include "tests/support/Vectors.h"

namespace playtest {

using namespace game;

// Tests work out expected distances and angles from this step, so a change here alters both the
// simulation and those figures.
constexpr float kFrame = 1.0f / 60.0f;

// The effect table; "Step" must sit at entry 7.
inline const std::vector<std::string>& EffectNames() {
    // The position in this list is the index of the matching audio source, which Effect() relies
    // on. Append new names at the end; inserting one earlier would move "Step" away from 7.
    static const std::vector<std::string> names = {
        "PickKey",      "OpenDoor",  "OpenDoorKey",       "NotOpenDoorKey", "OpenDoorNotKey", "Jump",
        "Wipers",       "Step",      "MoveEvelator",      "BrokenGlass",    "RotLockCircle",  "Slide",
        "ColliderItem", "MoveSlide", "SpikeAttackPlayer", "DragDrawer"};
    return names;
}

// The world's objects die with the rig, so no pointer taken from it may be used afterwards.
struct PlayRig {
    DataDir dir;
    ServiceSettings settings;
    std::unique_ptr<Services> hub;  // outlives the world
    std::unique_ptr<World> world;
    GameController* gc = nullptr;
    GameManager* gm = nullptr;
    AudioManager* am = nullptr;
    UIManager* ui = nullptr;
    GamePlayUI* hud = nullptr;
    PopupManager* popups = nullptr;
    ItemRewardsPopup* rewards = nullptr;
    ManagerAds* ads = nullptr;
    Camera* cam = nullptr;
    FloatingJoystick* stick = nullptr;
    FixedTouchField* pad = nullptr;
    GameObject* droneControl = nullptr;

    // The name becomes part of the data directory's name.
    explicit PlayRig(const std::string& name, bool offline = false) : dir("play-" + name) {
        Log::Clear();
        settings.dataDirectory = dir.path;
        settings.platform = DevicePlatform::Other;
        settings.offline = offline;
        settings.adsOff = true;
        hub = std::make_unique<Services>(settings);
        world = std::make_unique<World>();
        // The world is made current before the builders create anything in it.
        world->MakeCurrent();
        // This setting is static and would carry over from an earlier test. The look tests count
        // on 0.5, which scales a drag by 0.6.
        Prefs::SAVESENDITIVITY = 0.5f;
        BuildManagers();
        BuildHud();
        BuildFloor();
        // One frame passes before the test's own code runs, so the managers and the HUD have
        // already been stepped once.
        Frames(1);
    }
    ~PlayRig() {
        // The world goes first, while the services still exist; then the workers are waited for,
        // before the hub and the data directory are destroyed as members.
        world.reset();
        if (hub) hub->WaitForWorkers();
    }

    World& w() { return *world; }

    // An effect after those of the table, on a source of its own.
    void AddSound(const std::string& n, double seconds) {
        Sound s;
        s.name = n;
        s.clip = AudioClip::Silent(n, seconds);
        // Taken before the push, so it is the index of the source added below: the first extra
        // sound gets 16, after the 16 table entries. Effect() and Playing() search the table alone
        // and do not find sounds added here.
        s.number = static_cast<int>(am->audioSourceOncePlay.size());
        am->sounds.push_back(s);
        am->audioSourceOncePlay.push_back(am->gameObject()->AddComponent<AudioSource>());
    }

    // The object stays unconstructed until FinishConstruction is called on it or on its root.
    // Without a parent it becomes a root of its own.
    GameObject* Obj(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject* go = world->CreateUnconstructed(name, parent ? parent->transform() : nullptr);
        go->SetActive(active);
        return go;
    }

    void BuildManagers() {
        GameObject* root = Obj("Managers");
        gm = root->AddComponent<GameManager>();
        gm->map = {Map{"Map1", "", 0, 0}, Map{"Map2", "", 0, 0}, Map{"Map3", "", 0, 0}};
        gc = root->AddComponent<GameController>();
        gc->speedPlayer = 15.0f;
        for (int k = 0; k < 13; ++k) gc->theNumberOfItems.push_back({"kind" + std::to_string(k), 0, 0, nullptr});
        gc->numberKeys = {{"key0", 0}, {"key1", 0}, {"key2", 0}};
        droneControl = Obj("DroneControls", root, false);
        gc->droneControl = droneControl;
        gc->remoteControl = Obj("RemoteInHand", root, false);

        am = root->AddComponent<AudioManager>();
        // Sound and source are pushed in pairs, so entry k of one list belongs to entry k of the
        // other.
        for (const std::string& n : EffectNames()) {
            Sound s;
            s.name = n;
            s.clip = AudioClip::Silent(n, 1.0);
            am->sounds.push_back(s);
            am->audioSourceOncePlay.push_back(root->AddComponent<AudioSource>());
        }
        // Speech has its own pair of lists, so these entries do not shift the effect indices.
        for (const char* n : {"map1VoiceC2"}) {
            Sound s;
            s.name = n;
            s.clip = AudioClip::Silent(n, 2.0);
            am->soundsSpeech.push_back(s);
            am->audioSourceSpeech.push_back(root->AddComponent<AudioSource>());
        }
        ads = root->AddComponent<ManagerAds>();

        GameObject* camObj = Obj("MainCamera", root);
        camObj->SetTag("MainCamera");
        cam = camObj->AddComponent<Camera>();
        world->FinishConstruction(root);
        cam->SetAsMain();
    }

    // The game's map: a root with its controller and a nav mesh surface over a
    // floor `size` m square, for monsters that walk.
    MapController* WalkableMap(float size) {
        GameObject* root = Obj("Map");
        auto* map = root->AddComponent<MapController>();
        root->AddComponent<NavMeshSurface>();
        GameObject* floor = Obj("Floor", root);
        // A box 1 high centred at -0.5 has its top at y = 0, where the feet of a default pawn are.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {size, 1, size};
        world->FinishConstruction(root);
        gc->mapController = map;
        return map;
    }

    GameObject* ButtonObj(const std::string& name, GameObject* parent) {
        GameObject* go = Obj(name, parent);
        go->AddComponent<Button>();
        return go;
    }

    void BuildHud() {
        GameObject* canvas = Obj("Canvas");
        ui = canvas->AddComponent<UIManager>();
        // The panel starts inactive, so a child's activeSelf tells its own flag and not whether it
        // is visible on screen.
        GameObject* panel = Obj("GamePlay", canvas, false);
        hud = panel->AddComponent<GamePlayUI>();
        ui->gamePlay = hud;
        stick = Obj("Joystick", panel)->AddComponent<FloatingJoystick>();
        hud->controls.floatingJoystick = stick;
        pad = Obj("LookPad", panel)->AddComponent<FixedTouchField>();
        hud->controls.fixedTouchField = pad;
        hud->drone.btnChangeCamDrone = ButtonObj("BtnDrone", panel);
        hud->controls.btnJump = ButtonObj("BtnJump", panel);
        // Starts false, so a test can see the game switch it on.
        hud->controls.btnJump->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        hud->tutorials.popupTutorialUse = Obj("UseTutorial", panel, false);
        hud->tutorials.tutorialTrain = Obj("TrainTutorial", panel, false);
        hud->controls.lookCircle = Obj("LockCircleOverlay", panel, false);
        hud->controls.exitBtnExitSteering = Obj("ExitSteering", panel, false);
        ui->loseUI = Obj("Lose", canvas, false)->AddComponent<LoseUI>();
        ui->winUI = Obj("Win", canvas, false)->AddComponent<WinUI>();
        ui->winFullChapterUI = Obj("WinFull", canvas, false)->AddComponent<WinFullChapterUI>();

        GameObject* popupRoot = Obj("Popups");
        popups = popupRoot->AddComponent<PopupManager>();
        rewards = Obj("ItemRewards", popupRoot, false)->AddComponent<ItemRewardsPopup>();
        popups->itemRewardsPopup = rewards;
        world->FinishConstruction(canvas);
        world->FinishConstruction(popupRoot);
        // Runs once the popup tree is finished, as it works on the rewards popup built above.
        GiveOfferPanels(*world, *rewards);
    }

    void BuildFloor() {
        GameObject* floor = Obj("Floor");
        // Must match the pawn's ground mask, 1 << 8; on another layer the floor would not count as
        // ground.
        floor->layer = 8;
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {200, 1, 200};
        world->FinishConstruction(floor);
    }

    // A pawn standing on the floor at `feet`, wired like the player template.
    PlayerMovement* Pawn(Vector3 feet = {0, 0, 0}) {
        GameObject* go = Obj("Player");
        go->SetTag("Player");
        go->transform()->SetPosition(feet);
        auto* cc = go->AddComponent<CharacterController>();
        cc->radius = 0.4f;
        cc->height = 1.8f;
        // Half the height of 1.8, which puts the bottom of the capsule at the feet.
        cc->center = {0, 0.9f, 0};
        GameObject* pivot = Obj("CamTarget", go);
        pivot->transform()->SetLocalPosition({0, 1.6f, 0});
        GameObject* ground = Obj("GroundCheck", go);
        // Slightly above the feet, well within the check distance of 0.3 from the floor.
        ground->transform()->SetLocalPosition({0, 0.05f, 0});
        auto* look = go->AddComponent<SetCamControl>();
        // The same pivot is given to the look control and to the movement, so both act on one view
        // direction.
        look->camTarget = pivot->transform();
        look->body = go->transform();
        auto* pm = go->AddComponent<PlayerMovement>();
        pm->controller = cc;
        pm->setCamControl = look;
        pm->camTarget = pivot;
        pm->groundCheck = ground->transform();
        pm->groundLayer = 1 << 8;
        pm->distance = 0.3f;
        world->FinishConstruction(go);
        // Speed and velocity are set after construction, so these values stand whatever the
        // components did while being finished.
        pm->speed = gc->speedPlayer;
        pm->velocity = {0, -40, 0};
        // Game code finds the player here. A second pawn would replace the first.
        gc->playerMovement = pm;
        return pm;
    }

    // Services tick before the world in each frame, with the same time step.
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            hub->Tick(dt);
            world->Step(dt);
        }
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.6 s gives 36 frames.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    // Queues a key press without running a frame; call Frames() afterwards for the game to react
    // to it.
    void Press(const char* key) { world->System<InputSystem>().state().Push(InputEvent::KeyDown(key)); }

    // Returns null for a name that is not in the table.
    AudioSource* Effect(const std::string& name) {
        const auto& names = EffectNames();
        for (size_t k = 0; k < names.size(); ++k)
            if (names[k] == name) return am->audioSourceOncePlay[k].get();
        return nullptr;
    }
    // An unknown name also gives false, so check the spelling when a test expects silence.
    bool Playing(const std::string& name) {
        AudioSource* s = Effect(name);
        return s && s->isPlaying();
    }
    // Covers sounds added by AddSound as well, but leaves the speech sources running.
    void StopAllEffects() {
        for (auto& s : am->audioSourceOncePlay) s->Stop();
    }
};

}  // namespace playtest
