/*
 * Shows item and key counts on the HUD and animates a picked-up item's icon towards its counter.
 * Counts are read from the GameController at the moment of display, so a delayed refresh shows the
 * value of that later moment. ControlItemPickUp plays the flight, and the two-second waits in the
 * delayed refreshes match its length. UpdateNextMap sets up the counter for a new stage, and for
 * some stages the counts and goals too.
 */
#include "game/ui/HudCounters.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/flow/ObjectLists.h"

namespace game {

namespace {

// Prefers the controller's map and falls back to the static instance; the result can still be
// null, so callers test it.
MapController* CurrentMap() {
    if (GameController::ins && GameController::ins->mapController) return GameController::ins->mapController.get();
    return MapController::ins;
}

// Points into the controller's own list, so writing through it changes the real count. Null means
// there is no controller or no entry.
TheNumberOfItems* Counter(int kind) {
    if (!GameController::ins) return nullptr;
    return EntryAt(GameController::ins->theNumberOfItems, kind);
}

std::string CountText(int kind) {
    const TheNumberOfItems* e = Counter(kind);
    return std::to_string(e ? e->number : 0);
}

// Either argument may be null: the shake and the resize are independent. The resize follows a
// sprite change, because pictures of different kinds may differ in size.
void ShakeIcon(Image* icon, Transform* shaken) {
    if (shaken) {
        // Rewind first so repeated shakes never build on each other.
        Tweens::Rewind(shaken);
        DOShakeScale(shaken, 0.5f, 0.5f, 10, 90.0f, true);
    }
    if (icon) icon->SetNativeSize();
}

}  // namespace

// Plays a two-second flight: the icon grows from 0 to 3 times its size in the first 0.5 s, rests
// until 1.0 s, moves to its anchor by 1.7 s, and shrinks to normal size by 2.0 s, when it is
// hidden. Without a sprite for the kind nothing is shown.
void HudCounters::ControlItemPickUp(int numItem) {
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
    // The callback runs two seconds later, so it holds a Ref and tests it again instead of using
    // the raw pointer.
    Ref<Image> flyRef(fly);
    DOScale(t, 1.0f, 1.0f).SetDelay(1.0f).OnComplete([flyRef] {
        if (flyRef) flyRef->gameObject()->SetActive(false);
    });
}

void HudCounters::UpdateItem(int value) {
    const auto* sprite = EntryAt(imgItems, value);
    if (Image* icon = imgItemPickupRight.get()) {
        if (sprite) icon->sprite = *sprite;
        ShakeIcon(icon, icon->transform());
    }
    const TheNumberOfItems* entry = Counter(value);
    // A kind with no goal (quantityToReach of 0) gets its icon refreshed but leaves the old number
    // standing.
    if (entry && entry->quantityToReach > 0 && textItemPickupRight)
        textItemPickupRight->text = std::to_string(entry->number);
}

void HudCounters::UpdateItemRight(int value) { host_.StartCoroutine(IeUpdateItemRight(value)); }

Sequence HudCounters::IeUpdateItemRight(int value) {
    co_await WaitSeconds{2.0f};
    UpdateItem(value);
}

void HudCounters::UpdateItemRight0s(int value) { host_.StartCoroutine(IeUpdateItemRight0s(value)); }

Sequence HudCounters::IeUpdateItemRight0s(int value) {
    UpdateItem(value);
    co_await WaitSeconds{0.1f};
    // The entry is looked up after the wait, so the goal tested is the current one. Only a kind
    // without a goal gets the second icon refresh and shake.
    const TheNumberOfItems* entry = Counter(value);
    if (!entry || entry->quantityToReach != 0) co_return;
    if (Image* icon = imgItemPickupRight.get()) {
        if (const auto* sprite = EntryAt(imgItems, value)) icon->sprite = *sprite;
        ShakeIcon(icon, icon->transform());
    }
}

void HudCounters::UpdateKeyRight() { host_.StartCoroutine(IeUpdateKeyRight()); }

Sequence HudCounters::IeUpdateKeyRight() {
    co_await WaitSeconds{2.0f};
    Image* icon = imgKeyPickupRight.get();
    if (icon)
        if (const auto* sprite = EntryAt(imgItems, 1)) icon->sprite = *sprite;
    // The number shakes here, not the icon, so no icon is passed and its size is set separately
    // below.
    ShakeIcon(nullptr, textKeyPickupRight ? textKeyPickupRight->transform() : nullptr);
    if (icon) icon->SetNativeSize();
    const TheNumberOfItems* keys = Counter(1);
    if (keys && textKeyPickupRight) textKeyPickupRight->text = std::to_string(keys->number);
}

// Shows kind 0 in the key's slot, whatever argument is passed.
void HudCounters::UpdateItemFirst(int) {
    if (Image* icon = imgKeyPickupRight.get()) {
        if (const auto* sprite = EntryAt(imgItems, 0)) icon->sprite = *sprite;
        icon->SetNativeSize();
    }
    const TheNumberOfItems* entry = Counter(0);
    if (entry && textKeyPickupRight) textKeyPickupRight->text = std::to_string(entry->number);
}

void HudCounters::UpdateTextConditionNone() {
    // Only the collected numbers are cleared; each quantityToReach keeps its value.
    if (GameController::ins)
        for (auto& entry : GameController::ins->theNumberOfItems) entry.number = 0;
    if (textItemPickupRight) textItemPickupRight->text = "0";
    if (textKeyPickupRight) textKeyPickupRight->text = "0";
}

void HudCounters::SetItemIcon(int kind) {
    if (Image* img = imgItemPickupRight.get()) {
        if (const auto* sprite = EntryAt(imgItems, kind)) img->sprite = *sprite;
        img->SetNativeSize();
    }
}

// Values outside 0 to 3 change nothing. Stage 0 shows icon 2 with "0"; stages 2 and 3 show kinds 4
// and 5 with their current counts. Stages 0 and 1 also put the drone's recall point back to the
// first one.
void HudCounters::UpdateNextMap(int value) {
    if (value < 0 || value > 3) return;
    int icon = 2;
    std::string text = "0";
    switch (value) {
        case 0:
            if (MapController* map = CurrentMap()) map->locationTeleport = 0;
            break;
        case 1:
            if (MapController* map = CurrentMap()) map->locationTeleport = 0;
            if (GameController::ins && GameController::ins->vtSpawnAgain > 0) {
                // A retry from a later spawn point keeps what was collected.
                icon = 3;
                text = CountText(3);
            } else {
                // A fresh start of stage 1 sets kind 2 to one out of one and gives kind 3 a goal
                // of 2. The text "1" agrees with the count just written, and the icon stays at 2.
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
            text = CountText(4);
            break;
        case 3:
            icon = 5;
            text = CountText(5);
            break;
    }
    SetActiveIfSet(itemPickUpRight, true);
    SetItemIcon(icon);
    if (textItemPickupRight) textItemPickupRight->text = text;
}

}  // namespace game
