// The item's settings, its first frame, the hooks of the base and its
// registration. The shared mechanisms live beside it: ItemDoors.cpp,
// ItemMoves.cpp, ItemBlink.cpp, ItemElevator.cpp, ItemRewardGate.cpp.
#include "game/items/Items.h"

#include "engine/anim/Animator.h"
#include "engine/path/WaypointPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/enemies/EnemyController.h"
#include "game/items/ItemSupport.h"

namespace game {

// Counts entries, not what they refer to: a list with one unset reference still passes. That is
// why the moves test each entry again before they use it.
bool Items::AnimMoveSet() const { return !animMove.empty(); }

// Replaces the material set in content with the one the object's renderer uses. An object without
// a MeshRenderer keeps the content's value. A kind that overrides Start must call this one if it
// relies on the field.
void Items::Start() {
    if (auto* renderer = gameObject()->GetComponent<MeshRenderer>()) material = renderer->sharedMaterial();
}

// Slots count from 0, so 1 is the second material. An item without an indicator may call this
// freely, because SetIndicator returns on null.
void Items::IndicatorGreen() { SetIndicator(changeColorElevator.get(), 1, textureGreen); }

// ---- hooks of the base ----

void Items::FlickerButton() {}
// The empty bodies let any operation be called on any item: a kind overrides those it needs, and
// the others do nothing. They are not pure virtual because the plain Items component is registered
// and used as well.
void Items::MoveWithSlide() {}
void Items::SetActiveButton() {}
void Items::SetActiveButton1Map1() {}
void Items::SetActiveButtonRotAndPos() {}
void Items::SetActiveButtonCloud() {}
void Items::SteeringWheelMap1() {}
void Items::SterWheelMap2() {}
void Items::PickStickKangaruMap1() {}
void Items::PickBatteriesTrolley() {}
void Items::RealeaseBatteriesTrolley() {}
void Items::RealeaseStickKangaroo() {}
void Items::PickBatteries() {}
void Items::PickAttackKangarooMap2() {}
void Items::ReleaseAtKangarooMap2() {}
// Flower overrides this to start its release sequence; on other items that leave it alone the call
// takes no flower from the counter.
void Items::ReleaseFlower() {}
void Items::MiniGameJesterMap3() {}
void Items::SetActiveMiniGameLockCircleMap4() {}
void Items::WipersActive2GameMap4() {}
// Called by the shared door, slide and turn mechanisms before their parts start to move.
// IeMoveDoor calls it even when the item has no parts, while MoveObj, RotationObj and MoveDoorADS
// return before it in that case. MoveP and RotationDo go straight to their sequences and do not
// call it.
void Items::CheckFireBaseMoveAnim() {}
void Items::CheckFireBasePickUp() {}
void Items::SpeechItemMap() {}
// The base neither counts nor hides anything. A kind that can be picked up does the whole job in
// its override, as Hammer does with its counter, the HUD and its own object.
void Items::PickItems() {}
void Items::ReleaseItems() {}
void Items::RewardsXNItems() {}
void Items::RewardsXAllItems() {}

namespace {

// Each name table is built from the same value list that defines the enum, so the two cannot drift
// apart. Content stores the values, so a new one belongs at the end of its list; put in the
// middle, it would shift the meaning of those after it.
void RegisterItemEnums(Registry& r) {
    // These values also index the counters: FLOWER is 4, so a vase of that type reads counter 4. A
    // kind inserted before it would send the vase to another counter.
    r.Enum<TypeItem>("TypeItem", ENG_ENUM_NAMES(TypeItem, GAME_TYPE_ITEM_VALUES));
    r.Enum<TypeItemNotNumber>("TypeItemNotNumber", ENG_ENUM_NAMES(TypeItemNotNumber, GAME_TYPE_ITEM_NOT_NUMBER_VALUES));
    r.Enum<StatusItem>("StatusItem", ENG_ENUM_NAMES(StatusItem, GAME_STATUS_ITEM_VALUES));
    r.Enum<TypeButton>("TypeButton", ENG_ENUM_NAMES(TypeButton, GAME_TYPE_BUTTON_VALUES));
    // The base slides on MOVEX, MOVEY and MOVEZ and turns on ROTATIONY. With NONE or MOVEOBJ its
    // moves leave the parts where they are.
    r.Enum<MovePosition>("MovePosition", ENG_ENUM_NAMES(MovePosition, GAME_MOVE_POSITION_VALUES));
    r.Enum<GameItem>("GameItem", ENG_ENUM_NAMES(GameItem, GAME_GAME_ITEM_VALUES));
    r.Enum<CheckFirebase>("CheckFirebase", ENG_ENUM_NAMES(CheckFirebase, GAME_CHECK_FIREBASE_VALUES));
    r.Enum<SpeechItem>("SpeechItem", ENG_ENUM_NAMES(SpeechItem, GAME_SPEECH_ITEM_VALUES));
}

}  // namespace

void RegisterItems(Registry& r) {
    // The enums go in first, since the component's fields below are of these types.
    RegisterItemEnums(r);
    // The strings are the names content goes by, so they keep the members' spelling, odd ones
    // included; a changed string no longer matches content that uses the old one. The blink's
    // coroutine handle is left out because it is run-time state. Methods are registered as member
    // pointers, so a call to a virtual one reaches the override of the item's own kind. Kinds such
    // as Egg and Flower build on this entry through Base and add only their own fields.
    r.Component<Items>("Items")
        .Field("typeItem", &Items::typeItem)
        .Field("typeItemNotNumber", &Items::typeItemNotNumber)
        .Field("typeButton", &Items::typeButton)
        .Field("statusItem", &Items::statusItem)
        .Field("movePosition", &Items::movePosition)
        .Field("gameItem", &Items::gameItem)
        .Field("checkFirebase", &Items::checkFirebase)
        .Field("speechItem", &Items::speechItem)
        .Field("highlightEffect", &Items::highlightEffect)
        .Field("setAciveObj", &Items::setAciveObj)
        .Field("setActiveCondition", &Items::setActiveCondition)
        .Field("setActiveConditionFalse", &Items::setActiveConditionFalse)
        .Field("setActiveConditionTrue", &Items::setActiveConditionTrue)
        .Field("pathObj", &Items::pathObj)
        .Field("pathPlayer", &Items::pathPlayer)
        .Field("controlEnemy", &Items::controlEnemy)
        .Field("changeColorElevator", &Items::changeColorElevator)
        .Field("textureBlack", &Items::textureBlack)
        .Field("textureGreen", &Items::textureGreen)
        .Field("textureRed", &Items::textureRed)
        .Field("material", &Items::material)
        .Field("greenMaterial", &Items::greenMaterial)
        .Field("animMove", &Items::animMove)
        .Field("boxCollider", &Items::boxCollider)
        .Field("arrowTutorialsKey", &Items::arrowTutorialsKey)
        .Field("animatorDoor", &Items::animatorDoor)
        .Field("distanceMove", &Items::distanceMove)
        .Field("timeMove", &Items::timeMove)
        .Field("delayOpenDoor", &Items::delayOpenDoor)
        .Field("delaySoundOpenDoor", &Items::delaySoundOpenDoor)
        .Field("canPickUp", &Items::canPickUp)
        .Field("id", &Items::id)
        .Field("checkRevive", &Items::checkRevive)
        .Field("idRevive", &Items::idRevive)
        .Field("nameReward", &Items::nameReward)
        .Field("nameSound", &Items::nameSound)
        .Field("remoteControlNew", &Items::remoteControlNew)
        .Method("FlickerButton", &Items::FlickerButton)
        .Method("ShowHighlightEffect", &Items::ShowHighlightEffect)
        .Method("StopHighlightEffect", &Items::StopHighlightEffect)
        .Method("MoveDoor", &Items::MoveDoor)
        .Method("MoveDoorADS", &Items::MoveDoorADS)
        .Method("MoveObj", &Items::MoveObj)
        .Method("RotationObj", &Items::RotationObj)
        .Method("SetActiveObj", &Items::SetActiveObj)
        .Method("CanShowPopupRewards", &Items::CanShowPopupRewards)
        .Method("MoveWithSlide", &Items::MoveWithSlide)
        .Method("SetActiveButton", &Items::SetActiveButton)
        .Method("SetActiveButton1Map1", &Items::SetActiveButton1Map1)
        .Method("SetActiveButtonRotAndPos", &Items::SetActiveButtonRotAndPos)
        .Method("SetActiveButtonCloud", &Items::SetActiveButtonCloud)
        .Method("SteeringWheelMap1", &Items::SteeringWheelMap1)
        .Method("SterWheelMap2", &Items::SterWheelMap2)
        .Method("PickStickKangaruMap1", &Items::PickStickKangaruMap1)
        .Method("PickBatteriesTrolley", &Items::PickBatteriesTrolley)
        .Method("RealeaseBatteriesTrolley", &Items::RealeaseBatteriesTrolley)
        .Method("RealeaseStickKangaroo", &Items::RealeaseStickKangaroo)
        .Method("PickBatteries", &Items::PickBatteries)
        .Method("PickAttackKangarooMap2", &Items::PickAttackKangarooMap2)
        .Method("ReleaseAtKangarooMap2", &Items::ReleaseAtKangarooMap2)
        .Method("ReleaseFlower", &Items::ReleaseFlower)
        .Method("MiniGameJesterMap3", &Items::MiniGameJesterMap3)
        .Method("SetActiveMiniGameLockCircleMap4", &Items::SetActiveMiniGameLockCircleMap4)
        .Method("WipersActive2GameMap4", &Items::WipersActive2GameMap4)
        .Method("CheckFireBaseMoveAnim", &Items::CheckFireBaseMoveAnim)
        .Method("CheckFireBasePickUp", &Items::CheckFireBasePickUp)
        .Method("SpeechItemMap", &Items::SpeechItemMap)
        .Method("PickItems", &Items::PickItems)
        .Method("ReleaseItems", &Items::ReleaseItems)
        .Method("RewardsXNItems", &Items::RewardsXNItems)
        .Method("RewardsXAllItems", &Items::RewardsXAllItems)
        .Method("MoveElevator", &Items::MoveElevator)
        .Method("RotationDo", &Items::RotationDo);
}

}  // namespace game
