#pragma once
// The in-game screen. Showing it starts play on the HUD side; hiding it tears
// down the pawns. Its pieces live in parts of their own: the controls, the
// counters and flying pick-up icon, the speech panel, the tutorials and
// suggestion popup, the speed boost and the drone buttons. Content sets their
// fields on this component under their own names, and binds buttons to the
// operations below, which hand over to the parts.
#include <string>
#include <vector>

#include "game/common/Engine.h"
#include "game/ui/HudControls.h"
#include "game/ui/HudCounters.h"
#include "game/ui/HudDroneButtons.h"
#include "game/ui/HudSpeech.h"
#include "game/ui/HudSpeedBoost.h"
#include "game/ui/HudTutorials.h"
#include "game/ui/UIControl.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

class GamePlayUI : public UIControl {
public:
    Ref<GameObject> selection;
    std::vector<Ref<GameObject>> UIGame;  // the groups shown during play
    Ref<GameObject> uIEndGame;
    Ref<GameObject> uIPlayGame;  // switched by end-of-map sequences
    Ref<GameObject> adsInGame;
    Ref<Text> txtAdsInGame;
    Ref<GameObject> panelNotClick;

    HudControls controls;
    HudCounters counters{*this};
    HudSpeech speech{*this};
    HudTutorials tutorials{*this};
    HudSpeedBoost boost{*this};
    HudDroneButtons drone{speech};

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateOnEnableGame();
    void UpdateOnDisableGame();
    void EndGame();
    void PlayGame();
    void PauseGame();
    void ShowAdsInGame(bool isShow, float time);
    void Hide();
    void HideTutorialsMap1();

    // Operations other components and button bindings call on the screen.
    void ControlItemPickUp(int numItem) { counters.ControlItemPickUp(numItem); }
    void UpdateItemRight(int value) { counters.UpdateItemRight(value); }
    void UpdateItemRight0s(int value) { counters.UpdateItemRight0s(value); }
    void UpdateKeyRight() { counters.UpdateKeyRight(); }
    void UpdateItemFirst(int value) { counters.UpdateItemFirst(value); }
    void UpdateNextMap(int value) { counters.UpdateNextMap(value); }
    void UpdateTextConditionNone() { counters.UpdateTextConditionNone(); }
    void UpdateTextSpeech(const std::string& content, const std::string& content2 = "") {
        speech.UpdateTextSpeech(content, content2);
    }
    void ShowSuggest() { tutorials.ShowSuggest(); }
    void HideShowSuggest() { tutorials.HideShowSuggest(); }
    void HidTutorialTrain() { tutorials.HidTutorialTrain(); }
    void HideConditionsMap3() { tutorials.HideConditionsMap3(); }
    void RewardSpeed() { boost.RewardSpeed(); }
    void RewardsBoost() { boost.RewardsBoost(); }
    void ChangeDrone() { drone.ChangeDrone(); }
    void ChangeLocationDron() { drone.ChangeLocationDron(); }
    void SetActiveButtonDrone() { drone.SetActiveButtonDrone(); }
    void EnableJoyStick() { controls.EnableJoyStick(); }
    void DisableJoyStick() { controls.DisableJoyStick(); }
    void DisableJoyStickEndGame() { controls.DisableJoyStick(); }
    void Jump() { controls.Jump(); }
    void ActiveSteeringWheelUI(SteeringWheelMap4* steering, GameObject* cam, bool active) {
        controls.ActiveSteeringWheelUI(steering, cam, active);
    }
    void ExitSteeringWheelUI() { controls.ExitSteeringWheelUI(); }
    void ActiveLockCircle(LockCircle* lockCircle, GameObject* cam, bool stage) {
        controls.ActiveLockCircle(lockCircle, cam, stage);
    }

private:
    Sequence IeMoveElevatorCheck();
    int pauseRequests_ = 0;  // subscription to the platform's pause key while the HUD is shown
};

void RegisterGamePlayUI(Registry& r);

}  // namespace game
