#pragma once
// Whatever tagged object lies under the centre of the view, within reach, is
// the selection; the use buttons act on it through its item component.
#include <string>

#include "game/common/Engine.h"

namespace game {

class Items;

class SelectionManager : public Component {
public:
    std::string itemsTag = "Items";
    std::string droneTag = "ItemsDrone";
    std::string droneAndPlayerTag = "ItemsDroneAndPlayer";
    Ref<Transform> _selection;
    Ref<GameObject> usePlayerBtn;
    Ref<GameObject> usePlayerBtnDrone;
    Ref<GameObject> popupUse;
    Ref<GameObject> lookPad;
    float distanceRaycast = 10.0f;  // reach of the selection ray
    bool canDrop = false;           // true during the re-arm delay after a use

    void Update() override;

    void Shooting();
    void Shoot();

private:
    Sequence IeReArm();
    void Select(GameObject* hit);
    void HoldForUseTutorial();
    void DispatchPick(Items& item, int k);
    void DispatchAnim(Items& item);
    void DispatchRelease(Items& item);
    void DispatchSetActive(Items& item);
    void PickRemoteControl(Items& item);
    void PickUpBookkeeping(Items& item, int k);
};

}  // namespace game
