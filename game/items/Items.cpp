#include "game/items/Items.h"

#include "engine/anim/Animator.h"
#include "engine/path/WaypointPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/audio/AudioManager.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/MapController.h"
#include "game/player/PlayerMovement.h"
#include "game/services/ManagerAds.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/ItemRewardsPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/ScreenSupport.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr const char* kUntagged = "Untagged";
constexpr float kLeverTime = 0.4f;
constexpr float kRideTime = 4.0f;
constexpr float kAnimatorPause = 0.5f;
constexpr float kBlinkMaxPause = 0.5f;

void Play(const std::string& name) {
    if (AudioManager::ins) AudioManager::ins->PlayOther(name);
}

void SetAll(const std::vector<Ref<GameObject>>& list, bool on) {
    for (const auto& go : list)
        if (go) go->SetActive(on);
}

void EnableAnimator(const Ref<Animator>& animator) {
    if (animator) animator->SetEnabled(true);
}

// The offset of a slide along the axis `mode` names; false for modes that do not slide.
bool SlideOffset(MovePosition mode, float d, Vector3& offset) {
    switch (mode) {
        case MovePosition::MOVEX: offset = Vector3{d, 0, 0}; return true;
        case MovePosition::MOVEY: offset = Vector3{0, d, 0}; return true;
        case MovePosition::MOVEZ: offset = Vector3{0, 0, d}; return true;
        default: return false;
    }
}

}  // namespace

bool RewardGateOpen(const std::string& nameReward) {
    if (nameReward.empty()) return false;
    if (!ManagerAds::ins || ManagerAds::ins->timeShowAdsInGame > 0.0f) return false;
    return IsOnline();
}

bool Items::AnimMoveSet() const { return !animMove.empty(); }

void Items::Start() {
    if (auto* renderer = gameObject()->GetComponent<MeshRenderer>()) material = renderer->sharedMaterial();
}

void Items::IndicatorGreen() {
    if (!changeColorElevator) return;
    if (auto indicator = changeColorElevator->material(1)) indicator->mainTexture = textureGreen;
}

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

// ---- blink ----

void Items::ShowHighlightEffect() { m_corHightlightEffect = StartCoroutine(IeHighlight()); }

void Items::StopHighlightEffect() { StopCoroutine(m_corHightlightEffect); }

Co Items::IeHighlight() {
    co_await WaitSeconds{Random::Range(0.0f, kBlinkMaxPause)};
    if (!highlightEffect) co_return;
    while (highlightEffect && highlightEffect->innerGlow <= 1.0f) {
        highlightEffect->innerGlow += Time::deltaTime();
        co_await NextFrame{};
    }
    while (highlightEffect && highlightEffect->innerGlow > 0.0f) {
        highlightEffect->innerGlow -= Time::deltaTime();
        co_await NextFrame{};
    }
    m_corHightlightEffect = StartCoroutine(IeHighlight());
}

// ---- doors ----

void Items::MoveDoor() { StartCoroutine(IeMoveDoor()); }

Co Items::IeMoveDoor() {
    if (AnimMoveSet()) {
        gameObject()->SetTag(kUntagged);
        IndicatorGreen();
        canPickUp = true;
    }
    SetAll(setActiveConditionFalse, false);
    SetAll(setActiveConditionTrue, true);
    CheckFireBaseMoveAnim();
    co_await WaitSeconds{delaySoundOpenDoor};
    Play("OpenDoor");
    co_await WaitSeconds{delayOpenDoor};
    if (!AnimMoveSet()) co_return;
    Vector3 offset;
    if (SlideOffset(movePosition, distanceMove, offset))
        MoveDo(offset.x, offset.y, offset.z);
    else if (movePosition == MovePosition::ROTATIONY)
        RotationY(distanceMove);
}

void Items::MoveDo(float x, float y, float z) {
    canPickUp = true;
    const Vector3 offset{x, y, z};
    if (animMove.size() == 1) {
        Ref<Transform> leaf = animMove[0];
        if (!leaf) return;
        Ref<Animator> animator = animatorDoor;
        DOLocalMove(leaf.get(), leaf->localPosition() - offset, timeMove).OnComplete([leaf, animator] {
            if (!leaf || !animator) return;
            // A pause on the spot before the door's own animation takes over.
            DOLocalMove(leaf.get(), leaf->localPosition(), kAnimatorPause).OnComplete([animator] {
                EnableAnimator(animator);
            });
        });
    } else if (animMove.size() == 2) {
        Ref<Transform> first = animMove[0];
        Ref<Transform> second = animMove[1];
        if (first) DOLocalMove(first.get(), first->localPosition() - offset, timeMove);
        if (second) {
            Ref<Animator> animator = animatorDoor;
            DOLocalMove(second.get(), second->localPosition() + offset, timeMove).OnComplete([animator] {
                EnableAnimator(animator);
            });
        }
    }
}

void Items::RotationY(float y) {
    canPickUp = true;
    if (animMove.empty() || !animMove[0]) return;
    DOLocalRotate(animMove[0].get(), Vector3{0.0f, y, 0.0f}, timeMove);
}

void Items::MoveDoorADS() {
    Play("OpenDoor");
    if (!AnimMoveSet()) return;
    CheckFireBaseMoveAnim();
    Vector3 offset;
    if (!SlideOffset(movePosition, distanceMove, offset)) return;
    MoveDoADS(offset.x, offset.y, offset.z);
}

void Items::MoveDoADS(float x, float y, float z) {
    CheckFireBaseMoveAnim();
    canPickUp = true;
    IndicatorGreen();
    if (boxCollider) boxCollider->SetEnabled(false);
    const Vector3 offset{x, y, z};
    if (animMove.size() == 1 && animMove[0]) {
        DOLocalMove(animMove[0].get(), animMove[0]->localPosition() - offset, timeMove);
    } else if (animMove.size() == 2) {
        if (animMove[0]) DOLocalMove(animMove[0].get(), animMove[0]->localPosition() - offset, timeMove);
        if (animMove[1]) DOLocalMove(animMove[1].get(), animMove[1]->localPosition() + offset, timeMove);
    }
}

// ---- moves and turns ----

void Items::MoveObj() {
    if (!AnimMoveSet()) return;
    CheckFireBaseMoveAnim();
    Vector3 offset;
    if (!SlideOffset(movePosition, distanceMove, offset)) return;
    StartCoroutine(IeMoveObj(offset));
}

void Items::MoveP(float x, float y, float z) { StartCoroutine(IeMoveObj(Vector3{x, y, z})); }

Co Items::IeMoveObj(Vector3 offset) {
    canPickUp = true;
    gameObject()->SetTag(kUntagged);
    if (boxCollider) boxCollider->SetEnabled(false);
    IndicatorGreen();
    co_await WaitSeconds{delaySoundOpenDoor};
    Play(nameSound);
    if (animMove.empty() || !animMove[0]) co_return;
    Transform* part = animMove[0].get();
    DOLocalMove(part, part->localPosition() + offset, timeMove);
}

void Items::RotationObj() {
    if (!AnimMoveSet()) return;
    CheckFireBaseMoveAnim();
    if (movePosition == MovePosition::ROTATIONY) StartCoroutine(IeRotation());
}

void Items::RotationDo() { StartCoroutine(IeRotation()); }

Co Items::IeRotation() {
    if (boxCollider) boxCollider->SetEnabled(false);
    SetAll(setActiveCondition, true);
    IndicatorGreen();
    canPickUp = true;
    co_await WaitSeconds{delayOpenDoor};
    const float d = distanceMove;
    if (animMove.size() == 1) {
        if (animMove[0]) DOLocalRotate(animMove[0].get(), Vector3{0.0f, d, 0.0f}, timeMove);
    } else if (animMove.size() == 2) {
        if (animMove[0]) DOLocalRotate(animMove[0].get(), Vector3{0.0f, d, 0.0f}, timeMove);
        if (animMove[1]) DOLocalRotate(animMove[1].get(), Vector3{0.0f, -d, 0.0f}, timeMove);
    }
}

void Items::SetActiveObj() {
    if (!setActiveCondition.empty()) {
        SetAll(setActiveCondition, true);
        IndicatorGreen();
    }
    if (boxCollider) boxCollider->SetEnabled(false);
}

// ---- reward offer ----

void Items::CanShowPopupRewards(const std::string& name) {
    PopupManager* popups = PopupManager::ins;
    if (!popups) return;
    if (popups->itemRewardsPopup) popups->itemRewardsPopup->namePop = name;
    popups->ShowPopup(PopupUI::ItemRewards);
}

void Items::GatedPopupRewards(const std::string& name) {
    if (RewardGateOpen(nameReward)) Items::CanShowPopupRewards(name);
}

// ---- the lift that ends a map ----

void Items::MoveElevator() {
    GameController* gc = GameController::ins;
    if (gc && gc->loseGame) return;
    if (changeColorElevator) {
        Play("Wipers");
        Ref<Items> self = this;
        DOLocalRotate(changeColorElevator->transform(), Vector3{0.0f, 0.0f, -45.0f}, kLeverTime).OnComplete([self] {
            if (self) self->RideElevator();
        });
    }
    if (boxCollider) boxCollider->SetEnabled(false);
    GamePlayUI* hud = UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr;
    if (hud) {
        if (hud->floatingJoystick) hud->floatingJoystick->gameObject()->SetActive(false);
        hud->EndGame();
    }
    Play("MoveEvelator");
    if (gc && gc->playerMovement && !animMove.empty() && animMove[0]) {
        Transform* player = gc->playerMovement->transform();
        player->SetParent(animMove[0].get());
        player->SetLocalPosition(Vector3{0.0f, 0.105f, 0.0f});
    }
}

void Items::RideElevator() {
    IndicatorGreen();
    if (animMove.empty() || !animMove[0]) return;
    Transform* cabin = animMove[0].get();
    Vector3 down = cabin->localPosition();
    down.y -= distanceMove;
    Ref<Items> self = this;
    DOLocalMove(cabin, down, kRideTime).OnComplete([self] {
        if (self) self->EndMap();
    });
}

void Items::EndMap() {
    GameController* gc = GameController::ins;
    if (!gc) return;
    const int maps = GameManager::ins ? static_cast<int>(GameManager::ins->map.size()) : 0;
    const int last = maps - 1;
    if (UIManager::ins) UIManager::ins->ShowUI(gc->numLevel == last ? MenuUI::WinFullChapterUI : MenuUI::WinUI);
    gc->inGame = false;
    if (gc->mapController) world().Destroy(gc->mapController->gameObject());
    const int level = Prefs::LEVEL;
    if (level == last && level == gc->numLevel) Prefs::LEVEL_END = 1;
    if (gc->numLevel == level && level < last) Prefs::LEVEL = level + 1;
}

ENG_REGISTER(Items) {
    Registry& r = Registry::Get();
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
