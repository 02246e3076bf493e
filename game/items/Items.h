#pragma once
// The item component every usable object carries: what a use means (its
// enums), the parts a use moves or switches, and the operations the
// interaction selection calls. The base implements the shared mechanisms
// (doors, moves, turns, the lift that ends a map, the blink, the reward
// offer); item kinds override the hooks they need.
#include <memory>
#include <string>
#include <vector>

#include "game/common/Engine.h"
#include "game/items/ItemEnums.h"

namespace eng {
class Animator;
class BoxCollider;
class HighlightEffect;
class Material;
class MeshRenderer;
class Texture;
class WaypointPath;
}  // namespace eng

namespace game {

class EnemyController;

class Items : public Component {
public:
    TypeItem typeItem = TypeItem::NONE;
    TypeItemNotNumber typeItemNotNumber = TypeItemNotNumber::NONE;
    TypeButton typeButton = TypeButton::NONE;
    StatusItem statusItem = StatusItem::NONE;
    MovePosition movePosition = MovePosition::NONE;
    GameItem gameItem = GameItem::NONE;
    CheckFirebase checkFirebase = CheckFirebase::NONE;
    SpeechItem speechItem = SpeechItem::NONE;
    Ref<HighlightEffect> highlightEffect;
    Ref<GameObject> setAciveObj;
    std::vector<Ref<GameObject>> setActiveCondition;
    std::vector<Ref<GameObject>> setActiveConditionFalse;
    std::vector<Ref<GameObject>> setActiveConditionTrue;
    Ref<WaypointPath> pathObj;
    Ref<WaypointPath> pathPlayer;
    std::vector<Ref<EnemyController>> controlEnemy;
    Ref<MeshRenderer> changeColorElevator;  // the indicator; its second material shows the state
    std::shared_ptr<Texture> textureBlack;  // indicator: off
    std::shared_ptr<Texture> textureGreen;  // indicator: done
    std::shared_ptr<Texture> textureRed;    // indicator: ready to use
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> greenMaterial;
    std::vector<Ref<Transform>> animMove;
    Ref<BoxCollider> boxCollider;
    Ref<GameObject> arrowTutorialsKey;
    Ref<Animator> animatorDoor;
    float distanceMove = 3.284f;
    float timeMove = 1.5f;
    float delayOpenDoor = 1.0f;
    float delaySoundOpenDoor = 0.5f;
    bool canPickUp = false;
    int id = 0;
    bool checkRevive = false;
    int idRevive = 0;
    std::string nameReward;
    std::string nameSound;
    bool remoteControlNew = false;
    Coroutine m_corHightlightEffect;

    void Start() override;

    // The operations, in their fixed order.
    virtual void FlickerButton();
    virtual void ShowHighlightEffect();
    virtual void StopHighlightEffect();
    virtual void MoveDoor();
    virtual void MoveDoorADS();
    virtual void MoveObj();
    virtual void RotationObj();
    virtual void SetActiveObj();
    virtual void CanShowPopupRewards(const std::string& name);
    virtual void MoveWithSlide();
    virtual void SetActiveButton();
    virtual void SetActiveButton1Map1();
    virtual void SetActiveButtonRotAndPos();
    virtual void SetActiveButtonCloud();
    virtual void SteeringWheelMap1();
    virtual void SterWheelMap2();
    virtual void PickStickKangaruMap1();
    virtual void PickBatteriesTrolley();
    virtual void RealeaseBatteriesTrolley();
    virtual void RealeaseStickKangaroo();
    virtual void PickBatteries();
    virtual void PickAttackKangarooMap2();
    virtual void ReleaseAtKangarooMap2();
    virtual void ReleaseFlower();
    virtual void MiniGameJesterMap3();
    virtual void SetActiveMiniGameLockCircleMap4();
    virtual void WipersActive2GameMap4();
    virtual void CheckFireBaseMoveAnim();
    virtual void CheckFireBasePickUp();
    virtual void SpeechItemMap();
    virtual void PickItems();
    virtual void ReleaseItems();
    virtual void RewardsXNItems();
    virtual void RewardsXAllItems();
    virtual void MoveElevator();

    Sequence IeMoveDoor();
    void MoveDo(float x, float y, float z);
    void RotationY(float y);
    void MoveDoADS(float x, float y, float z);
    void MoveP(float x, float y, float z);
    void RotationDo();

protected:
    // The offer behind the usual gate: a named offer, the ad countdown run out, a network.
    void GatedPopupRewards(const std::string& name);
    // Indicator green: the item has been used.
    void IndicatorGreen();
    // The lift's ride down and the end of the map.
    void RideElevator();
    // Turns the rider round to face out of the cabin's open side: the button
    // is on the back wall, so a player who pressed it faces that wall.
    Sequence IeFaceOutOfCabin();
    void EndMap();

private:
    Sequence IeMoveObj(Vector3 offset);
    Sequence IeRotation();
    Sequence IeHighlight();
    bool AnimMoveSet() const;
};

// Whether the reward gate is open: `nameReward` set, the in-game ad countdown
// run out and the device online.
bool RewardGateOpen(const std::string& nameReward);

}  // namespace game
