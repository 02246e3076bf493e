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

bool Items::AnimMoveSet() const { return !animMove.empty(); }

void Items::Start() {
    if (auto* renderer = gameObject()->GetComponent<MeshRenderer>()) material = renderer->sharedMaterial();
}

void Items::IndicatorGreen() { SetIndicator(changeColorElevator.get(), 1, textureGreen); }

// ---- hooks of the base ----

void Items::FlickerButton() {}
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
void Items::ReleaseFlower() {}
void Items::MiniGameJesterMap3() {}
void Items::SetActiveMiniGameLockCircleMap4() {}
void Items::WipersActive2GameMap4() {}
void Items::CheckFireBaseMoveAnim() {}
void Items::CheckFireBasePickUp() {}
void Items::SpeechItemMap() {}
void Items::PickItems() {}
void Items::ReleaseItems() {}
void Items::RewardsXNItems() {}
void Items::RewardsXAllItems() {}

namespace {

void RegisterItemEnums(Registry& r) {
    r.Enum<TypeItem>("TypeItem", {{"NONE", 0},
                                  {"KEY", 1},
                                  {"STICKKANGARU", 2},
                                  {"BATTERIESTROLLEY", 3},
                                  {"FLOWER", 4},
                                  {"REMOTECONTROL", 5},
                                  {"BATTERIES", 6},
                                  {"SLIDE", 7},
                                  {"STEERINGWHEEL", 8},
                                  {"STEERINGWHEELMAP2", 9},
                                  {"ATTACKKANGAROOMAP2", 10},
                                  {"TUTORIALTRAIN", 11},
                                  {"HAMMER", 12}});
    r.Enum<TypeItemNotNumber>("TypeItemNotNumber", {{"NONE", 0},
                                                    {"BLOCKPUZZLE", 1},
                                                    {"DRAWER", 2},
                                                    {"STEERINGWHEELMAP4", 3},
                                                    {"TESTTUBE", 4},
                                                    {"LOCKCIRCLE", 5}});
    r.Enum<StatusItem>("StatusItem", {{"NONE", 0},
                                      {"PICK", 1},
                                      {"ANIM", 2},
                                      {"SHOWCONDITION", 3},
                                      {"RELEASE", 4},
                                      {"GAMECONDITION", 5},
                                      {"ITEMFUTILE", 6},
                                      {"SETACTIVE", 7}});
    r.Enum<TypeButton>("TypeButton", {{"NONE", 0},
                                      {"ButtonNotKeyDoor", 1},
                                      {"ButtonKeyDoor", 2},
                                      {"ButtonMoveObj", 3},
                                      {"ButtonElevator", 4},
                                      {"ButtonRotation", 5},
                                      {"ButtonDoorAds", 6},
                                      {"SetActiveButton1Map1", 7},
                                      {"SetActiveButtonRotAndPos", 8},
                                      {"SetActiveButtonCloud", 9},
                                      {"SetActiveButton4Map1", 10},
                                      {"ActiveMiniGameLockCircle", 11},
                                      {"WipersActive2MiniGameFirstMap4", 12}});
    r.Enum<MovePosition>("MovePosition", {{"NONE", 0},
                                          {"MOVEX", 1},
                                          {"MOVEY", 2},
                                          {"MOVEZ", 3},
                                          {"MOVEOBJ", 4},
                                          {"ROTATIONY", 5}});
    r.Enum<GameItem>("GameItem", {{"NONE", 0}, {"MiniGameJesterChaise", 1}});
    r.Enum<CheckFirebase>("CheckFirebase", {{"NONE", 0}});
    r.Enum<SpeechItem>("SpeechItem", {{"NONE", 0},
                                      {"SPEECH_herewrittenthattopayattentiontotheelectricwires", 1},
                                      {"SPEECH_Hereitisnowbacktothosedoor", 2},
                                      {"SPEECH_AKeycardbutitisntlightblue", 3}});
}

}  // namespace

void RegisterItems(Registry& r) {
    RegisterItemEnums(r);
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
