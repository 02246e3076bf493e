/*
 * Picks the object under the view centre and runs the action its Items component asks for. During
 * play, Update drops the old selection, casts a ray and lets Select store the new one and show a
 * use button. A use enters through Shooting, which limits the rate and calls Shoot; Shoot then
 * branches on the item's status to one of the Dispatch methods. Those methods share the counters
 * in GameController, the saved prefs and the HUD, and most of the visible effect is left to
 * methods of the item.
 */
#include "game/player/SelectionManager.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/TargetFollower.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FixedTouchField.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/audio/AudioManager.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameController.h"
#include "game/items/Items.h"
#include "game/services/FirebaseLog.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

GamePlayUI* Hud() { return UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr; }

// An unassigned reference is skipped, so the callers below can pass optional scene objects without
// testing them first.
void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetAll(const std::vector<Ref<GameObject>>& list, bool on) {
    for (const auto& go : list) SetActive(go, on);
}

// Tests the state in the hierarchy, so an object that is switched on under an inactive parent
// counts as off.
bool Active(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

bool DroneFlown() { return GameController::ins && Active(GameController::ins->droneControl); }

void Play(const char* name) {
    if (AudioManager::ins) AudioManager::ins->PlayOther(name);
}

// Returns a pointer into the list itself, so callers change the stored entry through it. The
// pointer must not be kept across a change of the list's size.
template <class T>
T* EntryAt(std::vector<T>& list, int index) {
    // The sign is tested before the cast, because -1 as size_t would become a huge number. With 3
    // entries, indexes 0 to 2 give an entry while -1 and 3 give null.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(index)];
}

NumberKey* KeysOf(int id) { return GameController::ins ? EntryAt(GameController::ins->numberKeys, id) : nullptr; }

// A missing controller and an id outside the list both read as 0 keys, so a door with such an id
// stays shut.
int KeysHeld(int id) {
    const NumberKey* keys = KeysOf(id);
    return keys ? keys->number : 0;
}

}  // namespace

void SelectionManager::Update() {
    GameController* gc = GameController::ins;
    // Outside play nothing below runs, so the selection and the buttons keep the state they had.
    if (!gc || !gc->inGame) return;

    // The buttons are hidden before the ray is cast. If the ray finds a usable object, Select
    // shows the right one again in the same call; if it misses, they stay hidden.
    if (!_selection) {
        SetActive(usePlayerBtn, false);
        SetActive(usePlayerBtnDrone, false);
    }
    // In normal play a selection lasts one frame; the use tutorial holds it.
    if (!Active(popupUse) && _selection) {
        SetActive(usePlayerBtn, false);
        SetActive(usePlayerBtnDrone, false);
        _selection = nullptr;
    }

    if (Camera* cam = Camera::main()) {
        RaycastHit hit;
        const Ray ray = cam->ViewportPointToRay(Vector3{0.5f, 0.5f, 0.0f});
        if (Physics::Raycast(ray, hit, distanceRaycast, Physics::DefaultRaycastLayers) && hit.gameObject())
            Select(hit.gameObject());
    }

    // Read after the ray cast, so the key acts on the object found in this frame and not on the
    // one from the frame before.
    if (Input::GetKeyDown("H")) Shooting();
}

void SelectionManager::Select(GameObject* hit) {
    const std::string& tag = hit->tag();
    if (tag == itemsTag || tag == droneAndPlayerTag) {
        _selection = hit->transform();
        Items* item = hit->GetComponent<Items>();
        if (item && item->typeItem == TypeItem::REMOTECONTROL && Prefs::TUTORIAL == 0) HoldForUseTutorial();
        // The tag decides which button appears, and neither is shown while the drone is flown.
        if (!DroneFlown()) SetActive(tag == itemsTag ? usePlayerBtn : usePlayerBtnDrone, true);
    } else if (tag == droneTag && DroneFlown()) {
        // In drone flight no button is needed: the use fires by itself for as long as the ray
        // rests on the object. The delay in Shooting keeps this to about one use per half second,
        // not one per frame.
        _selection = hit->transform();
        Shooting();
    }
}

// The remote control teaches the use button: the player is held on it until it is used.
void SelectionManager::HoldForUseTutorial() {
    if (GamePlayUI* hud = Hud()) {
        SetActive(hud->tutorials.popupTutorialUse, true);
        if (hud->controls.floatingJoystick) hud->controls.floatingJoystick->Release();
        if (hud->controls.fixedTouchField) {
            // SetCamControl feeds TouchDist into the look angles in its LateUpdate, so a drag left
            // over here could go on turning the view after the pad is hidden.
            hud->controls.fixedTouchField->TouchDist = Vector2{};
            hud->controls.fixedTouchField->Pressed = false;
        }
    }
    SetActive(lookPad, false);
    SetActive(usePlayerBtn, true);
}

// The delay starts with the attempt, not with its success: a use with nothing selected also blocks
// the next one for half a second.
void SelectionManager::Shooting() {
    if (canDrop) return;
    // The coroutine waits before it touches canDrop, so the true set at the end of this method
    // holds until the half second is over.
    StartCoroutine(IeReArm());
    Shoot();
    canDrop = true;
}

Sequence SelectionManager::IeReArm() {
    co_await WaitSeconds{0.5f};
    canDrop = false;
}

void SelectionManager::Shoot() {
    if (!_selection) return;
    GameObject* go = _selection->gameObject();
    Items* item = go->GetComponent<Items>();
    // Both components must sit on the selected object itself; an object that lacks either one is
    // ignored without a sound or message.
    if (!item || !go->GetComponent<Renderer>()) return;
    // The enum value doubles as the index into theNumberOfItems and as the item number handed to
    // the HUD.
    const int k = static_cast<int>(item->typeItem);

    switch (item->statusItem) {
        case StatusItem::PICK: DispatchPick(*item, k); break;
        case StatusItem::ANIM: DispatchAnim(*item); break;
        case StatusItem::RELEASE: DispatchRelease(*item); break;
        case StatusItem::GAMECONDITION:
            if (item->gameItem == GameItem::MiniGameJesterChaise) item->MiniGameJesterMap3();
            break;
        case StatusItem::SETACTIVE: DispatchSetActive(*item); break;
        case StatusItem::NONE:
        case StatusItem::SHOWCONDITION:
        case StatusItem::ITEMFUTILE: break;
    }
}

// Keys, sticks, trolley batteries and flowers go through PickUpBookkeeping and raise a counter.
// The other types skip it and rely on their own method.
void SelectionManager::DispatchPick(Items& item, int k) {
    switch (item.typeItem) {
        case TypeItem::KEY:
            Play("PickKey");
            PickUpBookkeeping(item, k);
            item.SpeechItemMap();
            item.CanShowPopupRewards(item.nameReward);
            item.gameObject()->SetActive(false);
            break;
        case TypeItem::STICKKANGARU:
            PickUpBookkeeping(item, k);
            item.PickStickKangaruMap1();
            break;
        case TypeItem::BATTERIESTROLLEY:
            Play("PickKey");
            PickUpBookkeeping(item, k);
            item.PickBatteriesTrolley();
            break;
        case TypeItem::FLOWER:
            Play("PickKey");
            PickUpBookkeeping(item, k);
            item.gameObject()->SetActive(false);
            break;
        case TypeItem::REMOTECONTROL: PickRemoteControl(item); break;
        case TypeItem::BATTERIES: item.PickBatteries(); break;
        case TypeItem::ATTACKKANGAROOMAP2: item.PickAttackKangarooMap2(); break;
        case TypeItem::TUTORIALTRAIN:
            if (GamePlayUI* hud = Hud()) SetActive(hud->tutorials.tutorialTrain, true);
            break;
        case TypeItem::HAMMER: item.PickItems(); break;
        case TypeItem::NONE:
        case TypeItem::SLIDE:
        case TypeItem::STEERINGWHEEL:
        case TypeItem::STEERINGWHEELMAP2: break;
    }
    // This is a second classification, checked whatever the switch did: an item whose typeItem is
    // NONE does nothing above but is still picked here if it is a BLOCKPUZZLE.
    if (item.typeItemNotNumber == TypeItemNotNumber::BLOCKPUZZLE) item.PickItems();
}

// The remote is not counted: it unlocks the drone instead.
void SelectionManager::PickRemoteControl(Items& item) {
    Play("PickKey");
    if (item.remoteControlNew) item.CanShowPopupRewards(item.nameReward);
    if (Prefs::TUTORIAL == 0) {
        // Select tests the same pref before it holds the player, so with 1 stored a remote under
        // the ray no longer hides the look pad that is shown again below.
        Prefs::TUTORIAL = 1;
        GamePlayUI* hud = Hud();
        if (hud) hud->UpdateTextSpeech("FIND 2 BATTERIES FOR REMOTE");
        if (AudioManager::ins) AudioManager::ins->PlayOtherSoundSpeech("map1VoiceC2");
        if (hud) SetActive(hud->tutorials.popupTutorialUse, false);
        SetActive(lookPad, true);
    }
    // From here on the steps run for each remote picked, whether or not the tutorial was still
    // open.
    if (GameController::ins) SetActive(GameController::ins->remoteControl, true);
    Prefs::SAVE_DRONECONTROL = 0;
    Prefs::SAVE_REMOTECONTROL = 1;
    SetAll(item.setActiveConditionTrue, true);
    item.gameObject()->SetActive(false);
}

void SelectionManager::DispatchAnim(Items& item) {
    switch (item.typeButton) {
        case TypeButton::ButtonNotKeyDoor:
            Play("OpenDoorNotKey");
            if (item.canPickUp) return;
            item.MoveDoor();
            break;
        case TypeButton::ButtonKeyDoor:
            if (item.canPickUp) return;
            // The count is only read at this point. The key door in DispatchSetActive is the one
            // that takes a key away.
            if (KeysHeld(item.id) <= 0) {
                Play("NotOpenDoorKey");
                return;
            }
            Play("OpenDoorKey");
            SetActive(item.arrowTutorialsKey, false);
            SetActive(item.setAciveObj, false);
            item.MoveDoor();
            item.SpeechItemMap();
            break;
        case TypeButton::ButtonMoveObj: item.MoveObj(); break;
        case TypeButton::ButtonElevator:
            Play("OpenDoorNotKey");
            item.MoveElevator();
            // Path agent and target setter are switched off separately, since an enemy may have
            // only one of them; empty list entries are skipped.
            for (const auto& enemy : item.controlEnemy) {
                if (!enemy) continue;
                if (enemy->pathAgent) enemy->pathAgent->SetEnabled(false);
                if (enemy->targetSetter) enemy->targetSetter->SetEnabled(false);
            }
            SetActive(item.setAciveObj, false);
            break;
        case TypeButton::ButtonRotation:
            item.RotationObj();
            Play("OpenDoorNotKey");
            break;
        default: break;
    }
}

void SelectionManager::DispatchRelease(Items& item) {
    switch (item.typeItem) {
        case TypeItem::STICKKANGARU: item.RealeaseStickKangaroo(); break;
        case TypeItem::BATTERIESTROLLEY: item.RealeaseBatteriesTrolley(); break;
        case TypeItem::FLOWER: item.ReleaseFlower(); break;
        case TypeItem::SLIDE: item.MoveWithSlide(); break;
        case TypeItem::STEERINGWHEEL: item.SteeringWheelMap1(); break;
        case TypeItem::STEERINGWHEELMAP2: item.SterWheelMap2(); break;
        case TypeItem::ATTACKKANGAROOMAP2: item.ReleaseAtKangarooMap2(); break;
        default: break;
    }
    // Runs in addition to the switch, so an item with both classifications set gets both its
    // type's release and ReleaseItems.
    if (item.typeItemNotNumber != TypeItemNotNumber::NONE) item.ReleaseItems();
}

void SelectionManager::DispatchSetActive(Items& item) {
    switch (item.typeButton) {
        case TypeButton::ButtonKeyDoor: {
            NumberKey* keys = KeysOf(item.id);
            // An id without an entry is treated like an empty one: the refusal sound plays and
            // nothing is spent.
            if (!keys || keys->number < 1) {
                Play("NotOpenDoorKey");
                return;
            }
            // The door spends the key: both the keys of its id and the HUD's key counter drop.
            keys->number -= 1;
            // GameController::ins needs no test here, because KeysOf returned an entry and it does
            // so only when the controller exists. With 2 keys of this id and 3 on the counter, the
            // door leaves 1 and 2; a counter already at 0 is not lowered further.
            if (TheNumberOfItems* counter =
                    EntryAt(GameController::ins->theNumberOfItems, static_cast<int>(TypeItem::KEY));
                counter && counter->number > 0)
                counter->number -= 1;
            item.SetActiveObj();
            if (GamePlayUI* hud = Hud()) hud->UpdateKeyRight();
            Play("OpenDoorKey");
            break;
        }
        case TypeButton::SetActiveButton1Map1: item.SetActiveButton1Map1(); break;
        case TypeButton::SetActiveButtonRotAndPos: item.SetActiveButtonRotAndPos(); break;
        case TypeButton::SetActiveButtonCloud: item.SetActiveButtonCloud(); break;
        case TypeButton::ActiveMiniGameLockCircle: item.SetActiveMiniGameLockCircleMap4(); break;
        case TypeButton::WipersActive2MiniGameFirstMap4: item.WipersActive2GameMap4(); break;
        default: break;
    }
}

// Keys are counted twice: once under their type and once under their id. After picking one key of
// id 0 and one of id 2, the KEY counter has risen by 2 and each id by 1. Other items raise only
// the type counter.
void SelectionManager::PickUpBookkeeping(Items& item, int k) {
    item.CheckFireBasePickUp();
    GameController* gc = GameController::ins;
    if (gc)
        if (TheNumberOfItems* counter = EntryAt(gc->theNumberOfItems, k)) counter->number += 1;
    GamePlayUI* hud = Hud();
    if (hud) hud->ControlItemPickUp(k);

    if (item.typeItem == TypeItem::KEY) {
        SetActive(item.arrowTutorialsKey, false);
        // The pref makes this a first-key event: once it is 1, later keys skip the report.
        if (Prefs::FB_CLICK_KEY_TUTORIALS == 0) {
            if (FirebaseLog::ins) FirebaseLog::ins->LogEvent("CLICK_KEY_TUTORIALS");
            Prefs::FB_CLICK_KEY_TUTORIALS = 1;
        }
        // Switching off comes first, so an object that stands in both lists ends up active.
        SetAll(item.setActiveCondition, false);
        SetAll(item.setActiveConditionTrue, true);
        if (NumberKey* keys = KeysOf(item.id)) keys->number += 1;
        if (hud) hud->UpdateKeyRight();
        return;
    }
    SetActive(item.setAciveObj, false);
    if (hud) hud->UpdateItemRight(k);
}

void RegisterSelectionManager(eng::Registry& r) {
    r.Component<SelectionManager>("SelectionManager")
        .Field("itemsTag", &SelectionManager::itemsTag)
        .Field("droneTag", &SelectionManager::droneTag)
        .Field("droneAndPlayerTag", &SelectionManager::droneAndPlayerTag)
        .Field("_selection", &SelectionManager::_selection)
        .Field("usePlayerBtn", &SelectionManager::usePlayerBtn)
        .Field("usePlayerBtnDrone", &SelectionManager::usePlayerBtnDrone)
        .Field("popupUse", &SelectionManager::popupUse)
        .Field("lookPad", &SelectionManager::lookPad)
        .Field("distanceRaycast", &SelectionManager::distanceRaycast)
        .Field("canDrop", &SelectionManager::canDrop)
        .Method("Shooting", &SelectionManager::Shooting);
}

}  // namespace game
