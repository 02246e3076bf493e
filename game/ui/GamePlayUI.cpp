#include "game/ui/GamePlayUI.h"

#include <charconv>

#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FixedTouchField.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/drone/DroneMovement.h"
#include "game/flow/GameController.h"
#include "game/flow/ListUtil.h"
#include "game/flow/MapController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SelectionManager.h"
#include "game/services/ManagerAds.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/ui/RewardOffer.h"
#include "game/ui/MoveRightLeftHandler.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SteeringWheelUI.h"

namespace game {

namespace {

MapController* CurrentMap() {
    if (GameController::ins && GameController::ins->mapController) return GameController::ins->mapController.get();
    return MapController::ins;
}

TheNumberOfItems* Counter(int kind) {
    if (!GameController::ins) return nullptr;
    return EntryAt(GameController::ins->theNumberOfItems, kind);
}

void Click() {
    if (AudioManager::ins) AudioManager::ins->Click();
}

void StopStep() {
    if (AudioManager::ins) AudioManager::ins->StopOther(PreConsts::AUDIO_STEP);
}

// The shortest text that reads back as the same number ("5", "4.5").
std::string DecimalText(float value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

void SetButtonEnabled(const Ref<GameObject>& go, bool on) {
    if (!go) return;
    if (auto* b = go->GetComponent<Button>()) b->SetEnabled(on);
}

// Offers a named reward once the play-time countdown has run out and the device is online.
void OfferReward(const char* namePop) {
    if (RewardOfferDue()) ShowItemRewards(namePop);
}

}  // namespace

void GamePlayUI::SetActive(const Ref<GameObject>& go, bool on) { SetActiveIfSet(go, on); }

void GamePlayUI::OnEnable() {
    if (Prefs::SAVE_INTROGAME != 0 && AudioManager::ins) {
        AudioManager::ins->StopBackGround();
        AudioManager::ins->PlayBackGroundIngame();
    }
    UpdateOnEnableGame();
    StartCoroutine(IeMoveElevatorCheck());
}

void GamePlayUI::OnDisable() { UpdateOnDisableGame(); }

Co GamePlayUI::IeMoveElevatorCheck() {
    co_await WaitSeconds{0.1f};
    if (MapController* map = CurrentMap()) map->MoveElevatorMap1(false);
}

void GamePlayUI::UpdateOnEnableGame() {
    const int s = Prefs::SAVE_LEVEL_GAME;
    // From stage 1 on, except stage 2, the remote and the drone come granted.
    if (s >= 1 && s != 2) {
        Prefs::SAVE_INTROGAME = 1;
        if (Prefs::SAVE_REMOTECONTROL == 0) Prefs::SAVE_REMOTECONTROL = 1;
        if (Prefs::SAVE_DRONECONTROL == 0) Prefs::SAVE_DRONECONTROL = 2;
    }
    SetActiveAll(txtMis, false);
    if (const auto* t = EntryAt(txtMis, s)) SetActive(*t, true);
    SetActiveAll(imgMis, false);
    if (const auto* i = EntryAt(imgMis, s)) SetActive(*i, true);
    if (Prefs::SAVE_REMOTECONTROL != 0 && GameController::ins) SetActive(GameController::ins->remoteControl, true);

    if (steeringWheelUI) steeringWheelUI->gameObject()->SetActive(false);
    SetActive(exitBtnExitSteering, false);
    SetActive(lookCircle, false);

    if (btnJump)
        if (auto* group = btnJump->GetComponent<CanvasGroup>()) group->blocksRaycasts = true;
    SetButtonEnabled(btnChangeCamDrone, true);
    SetButtonEnabled(btnTeleportDrone, true);

    if (selection)
        if (auto* sel = selection->GetComponent<SelectionManager>()) sel->distanceRaycast = 10.0f;
    SetActive(panelNotClick, false);
    SetActive(selection, true);

    StopStep();
    if (floatingJoystick) floatingJoystick->SetEnabled(true);
    ReleaseJoystick();

    SetActive(panelSpeed, false);
    SetActive(adsInGame, false);
    SetActive(panelTextConditions, false);
    SetActive(uIEndGame, false);
    PlayGame();
    SetDroneButtons(Prefs::SAVE_DRONECONTROL >= 2);
    SetCanvasOverlay();
    ShowLight();
    if (Prefs::SAVE_DROP_HIDE_TUTORIALS != 0)
        HideShowSuggest();
    else
        ShowSuggest();
}

void GamePlayUI::UpdateOnDisableGame() {
    if (GameController::ins) GameController::ins->DisableGamePlay();
    ReleaseJoystick();
}

void GamePlayUI::Update() {
    if (Input::PrimaryPointerDown() && Prefs::SAVE_DROP_HIDE_TUTORIALS == 0 && popupTutorials) {
        auto* button = popupTutorials->GetComponent<Button>();
        if (button && button->enabled()) {
            Prefs::SAVE_DROP_HIDE_TUTORIALS = 1;
            HideTutorialsMap1();
        }
    }
    if (Input::GetKeyDown("B")) SetDroneButtons(true);
}

void GamePlayUI::ReleaseJoystick() {
    if (floatingJoystick) floatingJoystick->Release();
}

void GamePlayUI::SetDroneButtons(bool on) {
    SetActive(btnChangeCamDrone, on);
    SetActive(btnTeleportDrone, on);
}

// ---- suggestion popup ----

void GamePlayUI::ShowSuggest() { StartCoroutine(IeShowSuggest()); }

Co GamePlayUI::IeShowSuggest() {
    clickTutorial = false;
    SetActive(popupTutorials, true);
    // A tap counts only once the popup has been up for a second.
    SetButtonEnabled(popupTutorials, false);
    co_await WaitSeconds{1.0f};
    SetButtonEnabled(popupTutorials, true);
}

void GamePlayUI::HideShowSuggest() {
    if (clickTutorial) return;
    SetActive(popupTutorials, false);
    clickTutorial = true;
}

void GamePlayUI::HideTutorialsMap1() {
    HideShowSuggest();
    if (MapController* map = CurrentMap()) map->MoveElevatorMap1(true);
}

// ---- pick-up flight and counters ----

void GamePlayUI::ControlItemPickUp(int numItem) {
    const auto* sprite = EntryAt(imgItems, numItem);
    Image* fly = itemFly.get();
    if (!sprite || !fly) return;
    if (itemPickupUI) itemPickupUI->sprite = *sprite;
    fly->sprite = *sprite;
    fly->gameObject()->SetActive(true);
    fly->SetNativeSize();
    Transform* t = fly->transform();
    t->SetLocalScale(Vector3::zero());
    t->SetLocalPosition(Vector3::zero());
    DOScale(t, 3.0f, 0.5f);
    const Ref<Transform>& anchor = numItem == 1 ? flyKey : flyItem;
    if (anchor) DOLocalMove(t, anchor->localPosition(), 0.7f).SetDelay(1.0f).SetEase(Ease::OutExpo);
    Ref<Image> flyRef(fly);
    DOScale(t, 1.0f, 1.0f).SetDelay(1.0f).OnComplete([flyRef] {
        if (flyRef) flyRef->gameObject()->SetActive(false);
    });
}

void GamePlayUI::ShakeIcon(Image* icon, Transform* shaken) {
    if (shaken) {
        // Rewind first so repeated shakes never build on each other.
        Tweens::Rewind(shaken);
        DOShakeScale(shaken, 0.5f, 0.5f, 10, 90.0f, true);
    }
    if (icon) icon->SetNativeSize();
}

void GamePlayUI::UpdateItem(int value) {
    const auto* sprite = EntryAt(imgItems, value);
    if (Image* icon = imgItemPickupRight.get()) {
        if (sprite) icon->sprite = *sprite;
        ShakeIcon(icon, icon->transform());
    }
    const TheNumberOfItems* entry = Counter(value);
    if (entry && entry->quantityToReach > 0 && textItemPickupRight)
        textItemPickupRight->text = std::to_string(entry->number);
}

void GamePlayUI::UpdateItemRight(int value) { StartCoroutine(IeUpdateItemRight(value)); }

Co GamePlayUI::IeUpdateItemRight(int value) {
    co_await WaitSeconds{2.0f};
    UpdateItem(value);
}

void GamePlayUI::UpdateItemRight0s(int value) { StartCoroutine(IeUpdateItemRight0s(value)); }

Co GamePlayUI::IeUpdateItemRight0s(int value) {
    UpdateItem(value);
    co_await WaitSeconds{0.1f};
    const TheNumberOfItems* entry = Counter(value);
    if (!entry || entry->quantityToReach != 0) co_return;
    if (Image* icon = imgItemPickupRight.get()) {
        if (const auto* sprite = EntryAt(imgItems, value)) icon->sprite = *sprite;
        ShakeIcon(icon, icon->transform());
    }
}

void GamePlayUI::UpdateKeyRight() { StartCoroutine(IeUpdateKeyRight()); }

Co GamePlayUI::IeUpdateKeyRight() {
    co_await WaitSeconds{2.0f};
    Image* icon = imgKeyPickupRight.get();
    if (icon)
        if (const auto* sprite = EntryAt(imgItems, 1)) icon->sprite = *sprite;
    ShakeIcon(nullptr, textKeyPickupRight ? textKeyPickupRight->transform() : nullptr);
    if (icon) icon->SetNativeSize();
    const TheNumberOfItems* keys = Counter(1);
    if (keys && textKeyPickupRight) textKeyPickupRight->text = std::to_string(keys->number);
}

void GamePlayUI::UpdateItemFirst(int) {
    if (Image* icon = imgKeyPickupRight.get()) {
        if (const auto* sprite = EntryAt(imgItems, 0)) icon->sprite = *sprite;
        icon->SetNativeSize();
    }
    const TheNumberOfItems* entry = Counter(0);
    if (entry && textKeyPickupRight) textKeyPickupRight->text = std::to_string(entry->number);
}

void GamePlayUI::UpdateTextConditionNone() {
    if (GameController::ins)
        for (auto& entry : GameController::ins->theNumberOfItems) entry.number = 0;
    if (textItemPickupRight) textItemPickupRight->text = "0";
    if (textKeyPickupRight) textKeyPickupRight->text = "0";
}

void GamePlayUI::UpdateNextMap(int value) {
    if (value < 0 || value > 3) return;
    int icon = 2;
    std::string text = "0";
    auto countOf = [](int kind) {
        const TheNumberOfItems* e = Counter(kind);
        return std::to_string(e ? e->number : 0);
    };
    switch (value) {
        case 0:
            if (MapController* map = CurrentMap()) map->locationTeleport = 0;
            break;
        case 1:
            if (MapController* map = CurrentMap()) map->locationTeleport = 0;
            if (GameController::ins && GameController::ins->vtSpawnAgain > 0) {
                // A retry from a later spawn point keeps what was collected.
                icon = 3;
                text = countOf(3);
            } else {
                if (TheNumberOfItems* sticks = Counter(2)) {
                    sticks->number = 1;
                    sticks->quantityToReach = 1;
                }
                if (TheNumberOfItems* batteries = Counter(3)) batteries->quantityToReach = 2;
                text = "1";
            }
            break;
        case 2:
            icon = 4;
            text = countOf(4);
            break;
        case 3:
            icon = 5;
            text = countOf(5);
            break;
    }
    SetActive(itemPickUpRight, true);
    if (Image* img = imgItemPickupRight.get()) {
        if (const auto* sprite = EntryAt(imgItems, icon)) img->sprite = *sprite;
        img->SetNativeSize();
    }
    if (textItemPickupRight) textItemPickupRight->text = text;
}

// ---- speech ----

void GamePlayUI::RestartPanel(const std::string& text) {
    // Off and on again restarts the panel's appearance animation.
    SetActive(panelTextConditions, false);
    SetActive(panelTextConditions, true);
    if (textConditions) textConditions->text = text;
}

void GamePlayUI::UpdateTextSpeech(const std::string& content, const std::string& content2) {
    StartCoroutine(IeTextSpeech(content, content2));
}

Co GamePlayUI::IeTextSpeech(std::string content, std::string content2) {
    RestartPanel(content);
    if (content2.empty()) co_return;
    co_await WaitSeconds{5.3f};
    RestartPanel(content2);
}

// ---- speed boost ----

void GamePlayUI::RewardsBoost() {
    Click();
    ManagerAds* ads = ManagerAds::ins;
    if (!ads || ads->checkNotShowAds) {
        RewardSpeed();
        return;
    }
    Ref<GamePlayUI> self(this);
    ads->ShowRewarded([self](bool success) {
        if (success && self) self->RewardSpeed();
    });
}

void GamePlayUI::RewardSpeed() {
    StopCoroutine(coroutineSpeedX2);
    coroutineSpeedX2 = StartCoroutine(IeSpeedX2());
}

void GamePlayUI::SetPawnSpeed(float speed) {
    if (GameController::ins && GameController::ins->playerMovement) GameController::ins->playerMovement->speed = speed;
}

Co GamePlayUI::IeSpeedX2() {
    SetActive(panelSpeed, true);
    SetActive(btnRewardSpeed, false);
    const float base = GameController::ins ? GameController::ins->speedPlayer : 0.0f;
    SetPawnSpeed(2.0f * base);
    timeSpeed = 15.0f;
    while (timeSpeed > 0.0f) {
        timeSpeed -= 1.0f;
        co_await WaitSeconds{1.0f};
    }
    SetPawnSpeed(GameController::ins ? GameController::ins->speedPlayer : base);
    SetActive(panelSpeed, false);
    SetActive(btnRewardSpeed, true);
}

// ---- other operations ----

void GamePlayUI::PlayGame() {
    SetActiveAll(UIGame, true);
    SetActive(uIEndGame, false);
}

void GamePlayUI::EndGame() {
    SetActiveAll(UIGame, false);
    SetActive(uIEndGame, true);
}

void GamePlayUI::PauseGame() {
    Click();
    if (PopupManager::ins) PopupManager::ins->ShowPopup(PopupUI::Pause);
}

void GamePlayUI::HidTutorialTrain() { SetActive(tutorialTrain, false); }

void GamePlayUI::HideConditionsMap3() { SetActive(conditionsMap3, false); }

void GamePlayUI::ShowAdsInGame(bool isShow, float time) {
    SetActive(adsInGame, isShow);
    if (txtAdsInGame) txtAdsInGame->text = "00:0" + DecimalText(time);
}

void GamePlayUI::Hide() { gameObject()->SetActive(false); }

// ---- drone buttons ----

void GamePlayUI::ChangeDrone() {
    Click();
    if (GameController::ins) GameController::ins->ChangeDrone();
    if (Prefs::SAVE_FIRSTCHECKDRONE == 0) {
        UpdateTextSpeech(PreConsts::TEXT_SPEECH_HACANREACHTHINGSONHIGHWITHTHISDRONE);
        if (AudioManager::ins) AudioManager::ins->PlayOtherSoundSpeech(PreConsts::AUDIO_map1VoiceC5);
        Prefs::SAVE_FIRSTCHECKDRONE = 1;
    }
    if (panelDrone && panelDrone->activeSelf()) panelDrone->SetActive(false);
    if (Prefs::SAVE_ClickRemoteDroneFirst == 0) {
        Prefs::SAVE_ClickRemoteDroneFirst = 1;
        OfferReward("ControlDrone");
    }
}

void GamePlayUI::ChangeLocationDron() {
    Click();
    GameController* gc = GameController::ins;
    MapController* map = CurrentMap();
    if (gc && gc->droneMovement && map) {
        const VTPosTeleDrone* stage = EntryAt(map->vTPosTeleDrone, Prefs::SAVE_LEVEL_GAME);
        const Ref<Transform>* point = stage ? EntryAt(stage->posTele, map->locationTeleport) : nullptr;
        if (point && *point) gc->droneMovement->transform()->SetPosition((*point)->position());
    }
    if (panelDrone && panelDrone->activeSelf()) panelDrone->SetActive(false);
    if (Prefs::SAVE_ClickTeleDroneFirst == 0) {
        Prefs::SAVE_ClickTeleDroneFirst = 1;
        OfferReward("RecallDrone");
    }
}

void GamePlayUI::SetActiveButtonDrone() {
    if (Prefs::SAVE_DRONECONTROL > 1) SetDroneButtons(true);
}

// ---- joystick and jump ----

void GamePlayUI::EnableJoyStick() {
    if (floatingJoystick) floatingJoystick->SetEnabled(true);
}

void GamePlayUI::DisableJoyStick() {
    StopStep();
    ReleaseJoystick();
    if (floatingJoystick) floatingJoystick->SetEnabled(false);
}

void GamePlayUI::DisableJoyStickEndGame() { DisableJoyStick(); }

void GamePlayUI::Jump() {
    if (GameController::ins && GameController::ins->playerMovement) GameController::ins->playerMovement->Jump();
}

// ---- puzzle overlays ----

void GamePlayUI::ActiveSteeringWheelUI(SteeringWheelMap4* _steering, GameObject* _cam, bool _active) {
    game::ActiveSteeringWheelUI(*this, _steering, _cam, _active);
}

void GamePlayUI::ExitSteeringWheelUI() { game::ExitSteeringWheelUI(*this); }

void GamePlayUI::ActiveLockCircle(LockCircle* _lockCircle, GameObject* _cam, bool _stage) {
    game::ActiveLockCircle(*this, _lockCircle, _cam, _stage);
}

ENG_REGISTER(GamePlayUI) {
    Registry::Get()
        .Component<GamePlayUI>("GamePlayUI")
        .Base<UIControl>()
        .Field("selection", &GamePlayUI::selection)
        .Field("UIGame", &GamePlayUI::UIGame)
        .Field("imgItems", &GamePlayUI::imgItems)
        .Field("moveRightLeftHandlers", &GamePlayUI::moveRightLeftHandlers)
        .Field("floatingJoystick", &GamePlayUI::floatingJoystick)
        .Field("steeringWheelUI", &GamePlayUI::steeringWheelUI)
        .Field("btnChangeCamDrone", &GamePlayUI::btnChangeCamDrone)
        .Field("btnTeleportDrone", &GamePlayUI::btnTeleportDrone)
        .Field("btnUse", &GamePlayUI::btnUse)
        .Field("btnUseDrone", &GamePlayUI::btnUseDrone)
        .Field("itemPickUpRight", &GamePlayUI::itemPickUpRight)
        .Field("tutorialTrain", &GamePlayUI::tutorialTrain)
        .Field("panelTextConditions", &GamePlayUI::panelTextConditions)
        .Field("conditionsMap3", &GamePlayUI::conditionsMap3)
        .Field("uIEndGame", &GamePlayUI::uIEndGame)
        .Field("adsInGame", &GamePlayUI::adsInGame)
        .Field("popupTutorials", &GamePlayUI::popupTutorials)
        .Field("popupTutorialUse", &GamePlayUI::popupTutorialUse)
        .Field("panelSpeed", &GamePlayUI::panelSpeed)
        .Field("btnRewardSpeed", &GamePlayUI::btnRewardSpeed)
        .Field("btnJump", &GamePlayUI::btnJump)
        .Field("panelNotClick", &GamePlayUI::panelNotClick)
        .Field("panelDrone", &GamePlayUI::panelDrone)
        .Field("exitBtnExitSteering", &GamePlayUI::exitBtnExitSteering)
        .Field("lookCircle", &GamePlayUI::lookCircle)
        .Field("flyKey", &GamePlayUI::flyKey)
        .Field("flyItem", &GamePlayUI::flyItem)
        .Field("flyUpdateDrone", &GamePlayUI::flyUpdateDrone)
        .Field("itemPickupUI", &GamePlayUI::itemPickupUI)
        .Field("imgKeyPickupRight", &GamePlayUI::imgKeyPickupRight)
        .Field("itemFly", &GamePlayUI::itemFly)
        .Field("imgItemPickupRight", &GamePlayUI::imgItemPickupRight)
        .Field("textConditions", &GamePlayUI::textConditions)
        .Field("textItemPickupRight", &GamePlayUI::textItemPickupRight)
        .Field("textKeyPickupRight", &GamePlayUI::textKeyPickupRight)
        .Field("txtAdsInGame", &GamePlayUI::txtAdsInGame)
        .Field("txtMis", &GamePlayUI::txtMis)
        .Field("imgMis", &GamePlayUI::imgMis)
        .Field("fixedTouchField", &GamePlayUI::fixedTouchField)
        .Field("uIPlayGame", &GamePlayUI::uIPlayGame)
        .Field("timeSpeed", &GamePlayUI::timeSpeed)
        .Field("tutorialsPaper", &GamePlayUI::tutorialsPaper)
        .Field("clickTutorial", &GamePlayUI::clickTutorial)
        .Method("UpdateOnEnableGame", &GamePlayUI::UpdateOnEnableGame)
        .Method("UpdateOnDisableGame", &GamePlayUI::UpdateOnDisableGame)
        .Method("ControlItemPickUp", &GamePlayUI::ControlItemPickUp)
        .Method("UpdateItemRight", &GamePlayUI::UpdateItemRight)
        .Method("UpdateItemRight0s", &GamePlayUI::UpdateItemRight0s)
        .Method("UpdateKeyRight", &GamePlayUI::UpdateKeyRight)
        .Method("UpdateItemFirst", &GamePlayUI::UpdateItemFirst)
        .Method("UpdateNextMap", &GamePlayUI::UpdateNextMap)
        .Method("UpdateTextConditionNone", &GamePlayUI::UpdateTextConditionNone)
        .Method("EndGame", &GamePlayUI::EndGame)
        .Method("PlayGame", &GamePlayUI::PlayGame)
        .Method("RewardSpeed", &GamePlayUI::RewardSpeed)
        .Method("RewardsBoost", &GamePlayUI::RewardsBoost)
        .Method("ShowSuggest", &GamePlayUI::ShowSuggest)
        .Method("HideShowSuggest", &GamePlayUI::HideShowSuggest)
        .Method("HideTutorialsMap1", &GamePlayUI::HideTutorialsMap1)
        .Method("PauseGame", &GamePlayUI::PauseGame)
        .Method("HidTutorialTrain", &GamePlayUI::HidTutorialTrain)
        .Method("HideConditionsMap3", &GamePlayUI::HideConditionsMap3)
        .Method("Hide", &GamePlayUI::Hide)
        .Method("ChangeDrone", &GamePlayUI::ChangeDrone)
        .Method("ChangeLocationDron", &GamePlayUI::ChangeLocationDron)
        .Method("SetActiveButtonDrone", &GamePlayUI::SetActiveButtonDrone)
        .Method("EnableJoyStick", &GamePlayUI::EnableJoyStick)
        .Method("DisableJoyStick", &GamePlayUI::DisableJoyStick)
        .Method("DisableJoyStickEndGame", &GamePlayUI::DisableJoyStickEndGame)
        .Method("Jump", &GamePlayUI::Jump)
        .Method("ExitSteeringWheelUI", &GamePlayUI::ExitSteeringWheelUI);
}

}  // namespace game
