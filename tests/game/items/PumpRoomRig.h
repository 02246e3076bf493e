/*
 * Assembles a complete puzzle room from bare objects, so tests can drive its items together as the
 * game would. The constructor creates the parts in dependency order, finishes construction of the
 * whole map tree in one pass, then adds the player and runs a frame. Tests reach the parts through
 * the rig's pointers and use the small helpers at the end to turn the dial and to read counters,
 * offers and the lost state.
 */
#pragma once
// The pump room in the item play world, under a map root the lose ending
// switches off: the valve with the on-screen wheel, its switch and the pump
// button, two test tubes whose columns the valve drains, the hammer, and the
// dial with three step lamps, eight marks around it and the vault's hinge.
#include <cmath>
#include <string>
#include <vector>

#include "ItemRig.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/items/Hammer.h"
#include "game/items/LockCircle.h"
#include "game/items/SteeringWheelMap4.h"
#include "game/items/TestTube.h"
#include "game/mechanisms/ButtonDoor.h"
#include "game/player/CameraShake.h"
#include "game/ui/SteeringWheelUI.h"

namespace playtest {

// Collects pointers to the parts of one tube, so a test can inspect them without searching the
// scene. It owns nothing; the objects belong to the world.
struct Tube {
    TestTube* tube = nullptr;
    Transform* water = nullptr;
    GameObject* spray = nullptr;
    ParticleEmitter* jet = nullptr;
    GameObject* cam = nullptr;
    GameObject* intact = nullptr;
    GameObject* broken = nullptr;
    Rigidbody* left = nullptr;
    Rigidbody* right = nullptr;
};

struct PumpRoomRig : ItemRig {
    IndicatorTextures tex;
    MapController* map = nullptr;
    GameObject* root = nullptr;
    Tube a, b;
    Hammer* hammer = nullptr;
    SteeringWheelMap4* valve = nullptr;
    GameObject* valveCam = nullptr;
    SteeringWheelUI* wheelUi = nullptr;
    ButtonDoor* valveSwitch = nullptr;
    ButtonDoor* pump = nullptr;
    LockCircle* dial = nullptr;
    GameObject* dialCam = nullptr;
    std::vector<GameObject*> marks, lit, unlit;
    Transform* hinge = nullptr;

    explicit PumpRoomRig(const std::string& name) : ItemRig("pump-" + name) {
        // These clips are far longer than the one-second effects of the base rig, so they are
        // still on when a test checks them after letting time pass.
        for (const char* n : {"SprayTestTube", "DischargeTestTube", "UnlockableLockCircle", "CkeckUnlockLockCircle"})
            AddSound(n, 30.0);
        root = Obj("Map1");
        map = root->AddComponent<MapController>();
        gc->mapController = map;
        // The order matters from here on: the valve takes the tubes' water columns and both
        // switches, and the dial takes the pump button. Building either one earlier would hand it
        // null pointers.
        a = BuildTube("TubeA", -1.0f);
        b = BuildTube("TubeB", 1.0f);
        BuildHammer();
        BuildSwitches();
        BuildValve();
        BuildDial();
        BuildOverlay();
        // Covers everything created under the root so far. The helpers below do not finish the
        // objects they make, so a part added later needs its own call.
        world->FinishConstruction(root);
        Pawn({0, 0, -5});
        gc->inGame = true;
        // Offers are held back by default; a test that wants one calls OffersDue(true) itself.
        OffersDue(false);
        Frames(1);
    }

    GameObject* Child(const std::string& name, GameObject* parent, Vector3 at = {}, bool active = true) {
        GameObject* go = Obj(name, parent, active);
        // The position is local to the parent, so leaving it out puts the child at the parent's
        // origin.
        go->transform()->SetLocalPosition(at);
        return go;
    }

    Rigidbody* Shard(const std::string& name, GameObject* parent, Vector3 at) {
        GameObject* go = Child(name, parent, at);
        go->AddComponent<BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
        auto* rb = go->AddComponent<Rigidbody>();
        // Kinematic and without gravity, the shard hangs where it was placed until something
        // releases it.
        rb->isKinematic = true;
        rb->useGravity = false;
        return rb;
    }

    // The tube's own object is switched off when it shatters, so the shards sit beside it.
    Tube BuildTube(const std::string& name, float x) {
        Tube t;
        // The holder stays on when the tube goes off, so the flood camera and the broken glass
        // beneath it can still be shown.
        GameObject* holder = Child(name, root, {x, 0, 0});
        GameObject* go = Child("Tube", holder);
        go->SetTag("Items");
        go->AddComponent<MeshRenderer>();
        auto* box = go->AddComponent<BoxCollider>();
        t.tube = go->AddComponent<TestTube>();
        t.tube->boxCollider = box;
        t.tube->statusItem = StatusItem::RELEASE;
        t.tube->typeItemNotNumber = TypeItemNotNumber::TESTTUBE;
        // The tube carries the hammer's offer name, not one of its own: what the player lacks here
        // is the tool.
        t.tube->nameReward = "Hammer";
        t.water = Child("Water", go)->transform();
        t.intact = Child("Glass", go);
        t.spray = Child("Spray", go, {}, false);
        // Left off on activation: the strike itself must start it.
        t.jet = Child("Jet", t.spray)->AddComponent<ParticleEmitter>();
        t.jet->playOnAwake = false;
        t.jet->rateOverTime = 50;
        t.cam = Child("FloodCam", holder, {0, 1.5f, -2}, false);
        auto* shake = t.cam->AddComponent<CameraShake>();
        // The shake moves the camera's own transform, so the flood view itself trembles.
        shake->shake = t.cam->transform();
        t.broken = Child("Broken", holder, {0, 3, 0}, false);
        t.left = Shard("Left", t.broken, {-0.2f, 0, 0});
        t.right = Shard("Right", t.broken, {0.2f, 0, 0});
        t.tube->m_waterLevel = t.water;
        t.tube->m_vfxWater = t.spray;
        t.tube->m_cam = t.cam;
        t.tube->m_glassNotBreak = t.intact;
        t.tube->m_glassBreak = t.broken;
        // The shards are listed by side, left and right, with one piece in each list.
        t.tube->m_lstRbBrokenGlassLeft = {t.left};
        t.tube->m_lstRbBrokenGlassRigt = {t.right};
        return t;
    }

    void BuildHammer() {
        GameObject* go = Child("Hammer", root, {6, 1, 4});
        go->SetTag("Items");
        go->AddComponent<MeshRenderer>();
        go->AddComponent<BoxCollider>();
        hammer = go->AddComponent<Hammer>();
        hammer->statusItem = StatusItem::PICK;
        hammer->typeItem = TypeItem::HAMMER;
        hammer->nameReward = "Hammer";
    }

    ButtonDoor* Switch(const std::string& name, WipersMap4 role) {
        GameObject* go = Child(name, root);
        // A switch starts without the Items tag; a test that needs it tagged must see the tag
        // change during play.
        go->SetTag("Untagged");
        go->AddComponent<BoxCollider>();
        auto* s = go->AddComponent<ButtonDoor>();
        s->statusItem = StatusItem::SETACTIVE;
        s->typeButton = TypeButton::WipersActive2MiniGameFirstMap4;
        s->wipersMap4 = role;
        GameObject* lever = Child(name + "Lever", go);
        auto* renderer = lever->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Material>());
        // The second material fills slot 1, where the state textures passed by Wire are shown.
        renderer->sharedMaterials.push_back(std::make_shared<Material>());
        Wire(*s, renderer, tex);
        return s;
    }

    void BuildSwitches() {
        valveSwitch = Switch("ValveSwitch", WipersMap4::STEERINGWHEELWIPERS);
        pump = Switch("PumpButton", WipersMap4::BUTTONWIPERS);
        valveSwitch->canPickUp = true;  // the player has turned it on
    }

    void BuildValve() {
        GameObject* go = Child("Valve", root, {-10, 1, -8});
        go->SetTag("Items");
        go->AddComponent<MeshRenderer>();
        go->AddComponent<BoxCollider>();
        valve = go->AddComponent<SteeringWheelMap4>();
        valve->statusItem = StatusItem::RELEASE;
        valve->typeItemNotNumber = TypeItemNotNumber::STEERINGWHEELMAP4;
        valve->nameReward = "Valve";
        valveCam = Child("ValveCam", root, {-10, 2, -9}, false);
        valve->cam = valveCam;
        valve->m_steeringWheelWipers = valveSwitch;
        valve->m_btnWipers = pump;
        // The valve knows both columns, but its current one starts as that of tube A.
        valve->m_arrWaterLevel = {a.water, b.water};
        valve->m_waterLevel = a.water;
    }

    // The dial faces east as the HUD turns it (yaw 90); its marks sit fixed
    // around it where the pointer passes at the dial's angles 0, 45, ... 315.
    void BuildDial() {
        const Vector3 at{8, 1.5f, 1.8f};
        GameObject* go = Child("Dial", root, at);
        go->SetTag("Untagged");
        go->transform()->SetEulerAngles({0, 90, 0});
        go->AddComponent<MeshRenderer>();
        go->AddComponent<Rigidbody>()->isKinematic = true;
        auto* box = go->AddComponent<BoxCollider>();
        // Half the width is 0.045, a little more than the marks' radius of 0.04, so their centres
        // stay within the box outline at whatever angle the dial has.
        box->size = {0.09f, 0.09f, 0.017f};
        box->isTrigger = true;
        dial = go->AddComponent<LockCircle>();
        dial->boxCollider = box;
        dial->statusItem = StatusItem::RELEASE;
        dial->typeItemNotNumber = TypeItemNotNumber::LOCKCIRCLE;
        dial->nameReward = "LockCircle";
        dial->movePosition = MovePosition::ROTATIONY;
        dial->distanceMove = 100.0f;
        hinge = Child("VaultHinge", root, {4, 0, 2})->transform();
        dial->animMove = {hinge};
        dial->m_btnWipers = pump;
        dialCam = Child("DialCam", root, {7, 1.5f, 1.8f}, false);
        dial->cam = dialCam;
        // The ring is a sibling of the dial with the same position and yaw, so the marks lie in
        // the dial's plane but do not turn with it.
        GameObject* ring = Child("Marks", root, at);
        ring->transform()->SetEulerAngles({0, 90, 0});
        for (int i = 0; i < 8; ++i) {
            const float th = static_cast<float>(i) * 45.0f * Mathf::Deg2Rad;
            // Matches where the dial's upward direction points after a turn by th about its own z
            // axis. Mark 0 sits at (0, 0.04), mark 2 at 90 degrees at (-0.04, 0) and mark 4 at (0,
            // -0.04).
            GameObject* m = Child("Mark" + std::to_string(i), ring, {-std::sin(th) * 0.04f, std::cos(th) * 0.04f, 0});
            m->AddComponent<BoxCollider>()->size = {0.01f, 0.01f, 0.01f};
            marks.push_back(m);
        }
        // Lit and unlit lamps form pairs by index: step i starts with its lit lamp off and its
        // unlit lamp on.
        for (int i = 0; i < 3; ++i) {
            lit.push_back(Child("Lit" + std::to_string(i), root, {}, false));
            unlit.push_back(Child("Unlit" + std::to_string(i), root));
        }
        // The dial gets the marks in the rig's own order, so an index from LitMark also fits the
        // dial's list.
        dial->lstCheckUnlockable.assign(marks.begin(), marks.end());
        dial->m_lstUnlock.assign(lit.begin(), lit.end());
        dial->m_lstLock.assign(unlit.begin(), unlit.end());
    }

    void BuildOverlay() {
        GameObject* img = Obj("WheelImage", hud->gameObject(), false);
        img->AddComponent<RectTransform>();
        img->AddComponent<Image>();
        wheelUi = img->AddComponent<SteeringWheelUI>();
        wheelUi->m_speedWheel = 60.0f;
        hud->controls.steeringWheelUI = wheelUi;
        // The wheel hangs under the HUD and not under the map root, so the constructor's pass does
        // not reach it and it is finished here.
        world->FinishConstruction(img);
    }

    int LitMark() const {
        // Returns the lowest index that is on, or -1 if none is. Marks are built switched on, so
        // the answer means something only once the dial has chosen one and turned the rest off.
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    // Turns the dial to `degrees` as the HUD's buttons would leave it, and lets physics see it.
    void TurnDialTo(float degrees) {
        // Sets the angle outright instead of adding to it: 45 followed by 90 leaves the dial at
        // 90, pointing at mark 2. The yaw of 90 must be repeated, because the call replaces all
        // three angles.
        dial->transform()->SetEulerAngles({0, 90, degrees});
        Frames(2);
    }
    // A reference into the item table, so a test can hand out hammers by assigning to it as well
    // as count them.
    int& Hammers() { return gc->theNumberOfItems[kHammerCounter].number; }
    // Both signs are required: play has stopped and the map root is off. The constructor sets
    // inGame, so a fresh rig does not count as lost.
    bool Lost() const { return !gc->inGame && !root->activeSelf(); }
    bool OfferShown(const std::string& name) {
        // The answer is taken before the window is closed, and the window closes whether or not
        // the name matched. Asking twice in a row therefore gives false the second time, and
        // asking for the wrong name uses up the offer.
        const bool shown = RewardsShown() && rewards->namePop == name;
        CloseRewards();
        return shown;
    }
};

}  // namespace playtest
