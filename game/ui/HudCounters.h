#pragma once
// The HUD's right-hand counters (keys and the stage's collectible) and the
// pick-up icon that flies to them. The counts live in
// GameController::theNumberOfItems; this part only shows them.
#include <memory>
#include <vector>

#include "game/common/Engine.h"

namespace eng {
class Image;
class Text;
class Sprite;
}  // namespace eng

namespace game {

class HudCounters {
public:
    explicit HudCounters(Component& host) : host_(host) {}

    std::vector<std::shared_ptr<Sprite>> imgItems;  // by item kind; entry 1 is the key
    Ref<GameObject> itemPickUpRight;
    Ref<Transform> flyKey;
    Ref<Transform> flyItem;
    Ref<Transform> flyUpdateDrone;  // not used
    Ref<Image> itemPickupUI;
    Ref<Image> imgKeyPickupRight;
    Ref<Image> itemFly;
    Ref<Image> imgItemPickupRight;
    Ref<Text> textItemPickupRight;
    Ref<Text> textKeyPickupRight;

    void ControlItemPickUp(int numItem);
    void UpdateItem(int value);
    void UpdateItemRight(int value);
    void UpdateItemRight0s(int value);
    void UpdateKeyRight();
    void UpdateItemFirst(int value);
    void UpdateNextMap(int value);
    void UpdateTextConditionNone();

private:
    Sequence IeUpdateItemRight(int value);
    Sequence IeUpdateItemRight0s(int value);
    Sequence IeUpdateKeyRight();
    void SetItemIcon(int kind);

    Component& host_;  // runs the timed refreshes, so hiding the HUD ends them
};

}  // namespace game
