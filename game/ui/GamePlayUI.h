#pragma once
// The in-game screen: controls, counters, the flying pick-up icon, speech
// lines, the suggestion popup, the speed boost and the end-of-map overlay.
// Showing it starts play on the HUD side; hiding it tears down the pawns.
#include <memory>
#include <string>
#include <vector>

#include "game/common/Engine.h"
#include "game/ui/UIControl.h"

namespace eng {
class FloatingJoystick;
class FixedTouchField;
class Image;
class Text;
class Sprite;
}  // namespace eng

namespace game {

class LockCircle;
class MoveRightLeftHandler;
class SteeringWheelMap4;
class SteeringWheelUI;

class GamePlayUI : public UIControl {
public:
    Ref<GameObject> selection;
    std::vector<Ref<GameObject>> UIGame;
    std::vector<std::shared_ptr<Sprite>> imgItems;  // by item kind; entry 1 is the key
    std::vector<Ref<MoveRightLeftHandler>> moveRightLeftHandlers;
    Ref<FloatingJoystick> floatingJoystick;
    Ref<SteeringWheelUI> steeringWheelUI;
    Ref<GameObject> btnChangeCamDrone;
    Ref<GameObject> btnTeleportDrone;
    Ref<GameObject> btnUse;
    Ref<GameObject> btnUseDrone;
    Ref<GameObject> itemPickUpRight;
    Ref<GameObject> tutorialTrain;
    Ref<GameObject> panelTextConditions;
    Ref<GameObject> conditionsMap3;
    Ref<GameObject> uIEndGame;
    Ref<GameObject> adsInGame;
    Ref<GameObject> popupTutorials;
    Ref<GameObject> popupTutorialUse;
    Ref<GameObject> panelSpeed;
    Ref<GameObject> btnRewardSpeed;
    Ref<GameObject> btnJump;
    Ref<GameObject> panelNotClick;
    Ref<GameObject> panelDrone;
    Ref<GameObject> exitBtnExitSteering;
    Ref<GameObject> lookCircle;
    Ref<Transform> flyKey;
    Ref<Transform> flyItem;
    Ref<Transform> flyUpdateDrone;  // not used
    Ref<Image> itemPickupUI;
    Ref<Image> imgKeyPickupRight;
    Ref<Image> itemFly;
    Ref<Image> imgItemPickupRight;
    Ref<Text> textConditions;
    Ref<Text> textItemPickupRight;
    Ref<Text> textKeyPickupRight;
    Ref<Text> txtAdsInGame;
    std::vector<Ref<GameObject>> txtMis;
    std::vector<Ref<GameObject>> imgMis;
    Ref<FixedTouchField> fixedTouchField;
    Ref<GameObject> uIPlayGame;
    Coroutine coroutineSpeedX2;
    float timeSpeed = 0.0f;
    bool tutorialsPaper = false;
    bool clickTutorial = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateOnEnableGame();
    void UpdateOnDisableGame();
    void ControlItemPickUp(int numItem);
    void UpdateItem(int value);
    void UpdateItemRight(int value);
    void UpdateItemRight0s(int value);
    void UpdateKeyRight();
    void UpdateItemFirst(int value);
    void UpdateNextMap(int value);
    void UpdateTextSpeech(const std::string& content, const std::string& content2 = "");
    void UpdateTextConditionNone();
    void EndGame();
    void PlayGame();
    void RewardSpeed();
    void RewardsBoost();
    void ShowSuggest();
    void HideShowSuggest();
    void HideTutorialsMap1();
    void PauseGame();
    void HidTutorialTrain();
    void HideConditionsMap3();
    void ShowAdsInGame(bool isShow, float time);
    void Hide();

    // The drone buttons.
    void ChangeDrone();
    void ChangeLocationDron();
    void SetActiveButtonDrone();

    // Joystick and jump.
    void EnableJoyStick();
    void DisableJoyStick();
    void DisableJoyStickEndGame();
    void Jump();

    // The puzzle overlays (their work lives with the overlay components).
    void ActiveSteeringWheelUI(SteeringWheelMap4* _steering, GameObject* _cam, bool _active);
    void ExitSteeringWheelUI();
    void ActiveLockCircle(LockCircle* _lockCircle, GameObject* _cam, bool _stage);

private:
    Co IeMoveElevatorCheck();
    Co IeShowSuggest();
    Co IeUpdateItemRight(int value);
    Co IeUpdateItemRight0s(int value);
    Co IeUpdateKeyRight();
    Co IeTextSpeech(std::string content, std::string content2);
    Co IeSpeedX2();
    void ShakeIcon(Image* icon, Transform* shaken);
    void ReleaseJoystick();
    void SetDroneButtons(bool on);
    void RestartPanel(const std::string& text);
    void SetPawnSpeed(float speed);
    static void SetActive(const Ref<GameObject>& go, bool on);
};

}  // namespace game
