/*
 * Carries out what selecting a door, wall button or wiper switch does. Wall buttons share
 * PressWallButton, then turn green and act on the objects in setActiveConditionTrue. A wiper
 * switch keeps its on or off state in canPickUp, turns its lever, and passes on the effect in
 * AfterWiperTurn. The master switch gates the other two: their targets work only while both the
 * master and their own switch are on. The lock panel uses the same canPickUp field to remember
 * that it has been used.
 */
#include "game/mechanisms/ButtonDoor.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenVisualManager.h"
#include "game/flow/FlowRecords.h"
#include "game/flow/GameController.h"
#include "game/flow/ObjectLists.h"
#include "game/items/ItemSupport.h"
#include "game/items/Key.h"
#include "game/mechanisms/SetRotation.h"

namespace game {

namespace {

constexpr float kLeverTime = 0.4f;
constexpr float kLeverOn = -45.0f;
constexpr float kLeverOff = 45.0f;
constexpr size_t kIndicatorSlot = 1;

void Retag(GameObject* go, bool usable) {
    if (go) go->SetTag(usable ? kItemsTag : kUntaggedTag);
}

// The pump button's target (the lock panel), powered or not: red and usable
// while powered, black and dead without power. A panel already used stays
// used: green again when the power comes back, never usable a second time.
void PowerTarget(GameObject* target, bool powered) {
    if (!target) return;
    Items* item = target->GetComponent<Items>();
    // On the lock panel canPickUp means used; SetActiveMiniGameLockCircleMap4 sets it once a key
    // has been accepted.
    const bool used = item && item->canPickUp;
    Retag(target, powered && !used);
    if (!item) return;
    const auto& lit = used ? item->textureGreen : item->textureRed;
    SetIndicator(item->changeColorElevator.get(), kIndicatorSlot, powered ? lit : item->textureBlack);
}

void EnableTweens(GameObject& go) {
    // Either component may be absent; whichever exists is switched on.
    if (auto* visual = go.GetComponent<TweenVisualManager>()) visual->SetEnabled(true);
    if (auto* tween = go.GetComponent<TweenAnimation>()) tween->SetEnabled(true);
}

}  // namespace

// The material's colour is set as well as its texture, and both steps are skipped for a button
// without an indicator renderer. The tag is set either way.
void ArmDroneButton(Items& button) {
    button.gameObject()->SetTag(kItemsDroneTag);
    SetIndicator(button.changeColorElevator.get(), kIndicatorSlot, button.textureRed);
    if (button.changeColorElevator)
        if (auto m = button.changeColorElevator->material(kIndicatorSlot)) m->color = Color{1, 0, 0, 1};
}

// Button doors skip the item's own first frame: their material is chosen here.
void ButtonDoor::Start() {
    auto* renderer = gameObject()->GetComponent<MeshRenderer>();
    // The id picks the tint and must lie inside the colour list: with three colours, ids 0 to 2
    // are tinted, while -1 or 3 leaves the material alone.
    if (doorKey && renderer && id >= 0 && static_cast<size_t>(id) < colorButtonDoorKey.size()) {
        materialButtonDoorKey = renderer->material(0);
        if (materialButtonDoorKey) TintMaterial(*materialButtonDoorKey, colorButtonDoorKey[static_cast<size_t>(id)]);
    }
    if (buttonMap2 && renderer) material = renderer->material(1);
    FlickerButton();
}

// These three overrides do nothing, so the Items versions don't run for button doors. Start still
// calls FlickerButton.
void ButtonDoor::FlickerButton() {}
void ButtonDoor::CheckFireBaseMoveAnim() {}
void ButtonDoor::SpeechItemMap() {}

void ButtonDoor::SetIndicatorTexture(const std::shared_ptr<Texture>& texture) {
    SetIndicator(changeColorElevator.get(), kIndicatorSlot, texture);
}

void ButtonDoor::ChangeGreenButton() {
    gameObject()->SetTag(kUntaggedTag);
    SetIndicatorTexture(textureGreen);
}

void ButtonDoor::HideTutorialIcon() { SetActiveIfSet(tutorialsIcon, false); }

void ButtonDoor::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }

void ButtonDoor::MoveDoor() {
    Items::MoveDoor();
    HideTutorialIcon();
    CanShowPopupRewards(nameReward);
    // Retries now start from this door.
    if (checkRevive && GameController::ins) GameController::ins->vtSpawnAgain = idRevive;
}

void ButtonDoor::MoveObj() {
    Items::MoveObj();
    HideTutorialIcon();
    // Only the indicators change here; the tags stay, so this does not make the other buttons
    // usable or unusable.
    if (changColorObj) changColorObj->SetIndicatorTexture(textureGreen);
    for (const auto& other : changeColorObjs)
        if (other) other->SetIndicatorTexture(textureRed);
}

void ButtonDoor::RotationObj() { Items::RotationObj(); }

void ButtonDoor::PressWallButton() {
    HideTutorialIcon();
    CanShowPopupRewards(nameReward);
}

void ButtonDoor::SetActiveButton1Map1() {
    PressWallButton();
    SendItemEvent("DRONE_CLICK_BUTTON_1");
    PlaySound("OpenDoorNotKey");
    ChangeGreenButton();
    SetActiveAll(setActiveConditionTrue, true);
    PlaySound("OpenRoad");
}

void ButtonDoor::SetActiveButtonRotAndPos() {
    PressWallButton();
    if (id == 3) SendItemEvent("DRONE_CLICK_BUTTON_3");
    else if (id == 2) SendItemEvent("DRONE_CLICK_BUTTON_2");
    PlaySound("OpenDoorNotKey");
    ChangeGreenButton();
    for (const auto& go : setActiveConditionTrue) {
        if (!go) continue;
        // Targets without a SetRotation are passed over. The flag is set before DotweenObj is
        // called on the same component.
        if (auto* turn = go->GetComponent<SetRotation>()) {
            turn->checkRotation = true;
            turn->DotweenObj();
        }
    }
}

void ButtonDoor::SetActiveButtonCloud() {
    PressWallButton();
    if (id == 4) SendItemEvent("DRONE_CLICK_BUTTON_4");
    PlaySound("OpenDoorNotKey");
    ChangeGreenButton();
    for (const auto& go : setActiveConditionTrue)
        if (go) EnableTweens(*go);
}

// Hands the drone on to the next button: this one goes green and untagged while the item on
// setAciveObj is armed red. Unlike the other wall buttons it makes no reward offer, as it doesn't
// go through PressWallButton.
void ButtonDoor::SetActiveButton() {
    HideTutorialIcon();
    gameObject()->SetTag(kUntaggedTag);
    SetActiveAll(setActiveConditionTrue, true);
    if (setAciveObj)
        if (Items* next = setAciveObj->GetComponent<Items>()) ArmDroneButton(*next);
    SetIndicatorTexture(textureGreen);
}

void ButtonDoor::SetActiveMiniGameLockCircleMap4() {
    GameController* gc = GameController::ins;
    const NumberKey* keys = gc ? EntryAt(gc->numberKeys, id) : nullptr;
    // The key count is looked up by this panel's id. A missing controller or entry is refused just
    // like a count of zero, and an accepted key is not taken off the count here.
    if (!keys || keys->number <= 0) {
        PlaySound("NotOpenDoorKey");
        return;
    }
    CanShowPopupRewards(nameReward);
    PlaySound("OpenDoorKey");
    gameObject()->SetTag(kUntaggedTag);
    SetIndicatorTexture(textureGreen);
    canPickUp = true;  // used: the wiper switches must not arm it again
    Retag(setAciveObj.get(), true);
    SetActiveAll(setActiveConditionTrue, true);
}

// ---- the wiper switches ----

void ButtonDoor::WipersActive2GameMap4() {
    if (!changeColorElevator) return;
    gameObject()->SetTag(kUntaggedTag);  // no use while the lever moves
    PlaySound("Wipers");
    // Each use flips the state: a switch that is off goes to on with its lever at -45 degrees, and
    // the next use takes it back to off at 45.
    const bool on = !canPickUp;
    const float angle = on ? kLeverOn : kLeverOff;
    std::shared_ptr<Texture> texture = on ? textureGreen : textureRed;
    // Stored before the lever moves, so a master switch that finishes turning within these 0.4
    // seconds already reads the new state. The indicator and targets follow when the turn
    // completes.
    canPickUp = on;
    Ref<ButtonDoor> self(this);
    DOLocalRotate(changeColorElevator->transform(), Vector3{0.0f, 0.0f, angle}, kLeverTime)
        .OnComplete([self, on, texture] {
            // The switch may be gone by the time the lever stops, so the reference is tested
            // before use.
            if (self) self->AfterWiperTurn(on, texture);
        });
}

void ButtonDoor::AfterWiperTurn(bool on, const std::shared_ptr<Texture>& texture) {
    SetIndicatorTexture(texture);
    gameObject()->SetTag(kItemsTag);
    if (on) CanShowPopupRewards(nameReward);
    // With the master off, or none linked, the two lesser switches still turn and keep their state
    // but leave their targets alone. MasterWipersTurned applies that state when the master comes
    // on.
    const bool masterOn = m_masterWipers && m_masterWipers->canPickUp;
    switch (wipersMap4) {
        case WipersMap4::STEERINGWHEELWIPERS:
            if (masterOn) Retag(setAciveObj.get(), on);
            break;
        case WipersMap4::BUTTONWIPERS:
            if (masterOn) PowerTarget(setAciveObj.get(), on);
            break;
        case WipersMap4::MASTERWIPERS: MasterWipersTurned(on); break;
        case WipersMap4::NONE: break;
    }
}

// Cuts or restores power to both targets. The lesser switches keep their own canPickUp throughout,
// so a wheel switch left on makes its target usable again as soon as the master returns, with no
// need to touch that switch.
void ButtonDoor::MasterWipersTurned(bool on) {
    PlaySound("ActiveLight");
    GameObject* buttonTarget = m_btnWipers ? m_btnWipers->setAciveObj.get() : nullptr;
    GameObject* wheelTarget = m_steeringWheelWipers ? m_steeringWheelWipers->setAciveObj.get() : nullptr;
    if (!on) {
        SetActiveAll(setActiveConditionTrue, false);
        PowerTarget(buttonTarget, false);
        Retag(wheelTarget, false);
        return;
    }
    SetActiveAll(setActiveConditionTrue, true);
    // Only the first turn to on makes the wheel's switch selectable and red. Repeating this later
    // would paint a switch that is already on red instead of green.
    if (!m_firstClickBtnMasterWipers) {
        m_firstClickBtnMasterWipers = true;
        if (m_steeringWheelWipers) {
            m_steeringWheelWipers->gameObject()->SetTag(kItemsTag);
            m_steeringWheelWipers->SetIndicatorTexture(m_steeringWheelWipers->textureRed);
        }
    }
    // The targets follow their own switches again.
    PowerTarget(buttonTarget, m_btnWipers && m_btnWipers->canPickUp);
    Retag(wheelTarget, m_steeringWheelWipers && m_steeringWheelWipers->canPickUp);
}

void RegisterButtonDoor(Registry& r) {
    r.Enum<WipersMap4>("WipersMap4", ENG_ENUM_NAMES(WipersMap4, GAME_WIPERS_MAP4_VALUES));
    r.Component<ButtonDoor>("ButtonDoor")
        .Base<Items>()
        .Field("wipersMap4", &ButtonDoor::wipersMap4)
        .Field("colorButtonDoorKey", &ButtonDoor::colorButtonDoorKey)
        .Field("materialButtonDoorKey", &ButtonDoor::materialButtonDoorKey)
        .Field("changeColorObjs", &ButtonDoor::changeColorObjs)
        .Field("changColorObj", &ButtonDoor::changColorObj)
        .Field("m_masterWipers", &ButtonDoor::m_masterWipers)
        .Field("m_steeringWheelWipers", &ButtonDoor::m_steeringWheelWipers)
        .Field("m_btnWipers", &ButtonDoor::m_btnWipers)
        .Field("m_firstClickBtnMasterWipers", &ButtonDoor::m_firstClickBtnMasterWipers)
        .Field("tutorialsIcon", &ButtonDoor::tutorialsIcon)
        .Field("doorKey", &ButtonDoor::doorKey)
        .Field("buttonMap2", &ButtonDoor::buttonMap2)
        .Method("ChangeGreenButton", &ButtonDoor::ChangeGreenButton);
}

}  // namespace game
