/*
 * Covers both ends of the stick's use: taking it off the pen door and putting one into a holder.
 * The renderer in changeColorElevator doubles as the record of whether the stick is visible, so
 * OnEnable can restore the kangaroo from it without a saved flag. Taking hides that renderer and
 * slides the panels; placing spends one from the item counter, shows the renderer and switches on
 * the linked objects.
 */
#include "game/items/StickKangaru.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/FlowRecords.h"
#include "game/flow/ObjectLists.h"
#include "game/items/ItemSupport.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"

namespace game {

// A missing renderer counts as the stick being gone, so OnEnable then brings the kangaroo out.
bool StickKangaru::StickShown() const { return changeColorElevator && changeColorElevator->enabled(); }

void StickKangaru::OnEnable() {
    // Coming back with the map (a revive), the kangaroo is out exactly when the stick is gone.
    if (kangaroo) kangaroo->SetActive(!StickShown());
}

void StickKangaru::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }

void StickKangaru::PickStickKangaruMap1() {
    CanShowPopupRewards(nameReward);
    SendItemEventOnce(Prefs::FB_CLICK_STICK_KANGAROO);
    PlaySound("PickKey");
    if (boxCollider) boxCollider->SetEnabled(false);
    if (changeColorElevator) changeColorElevator->SetEnabled(false);
    PlaySound("OpenDoor");
    for (size_t i = 0; i < doorSlide.size(); ++i) {
        Transform* panel = doorSlide[i].get();
        if (!panel) continue;
        // Panels part by index, starting from where they stand: with distanceMove 2, panels 0 and
        // 1 both at z 5 end at 7 and 3. A null entry is skipped but keeps its index, so the others
        // don't swap direction.
        const float z = panel->localPosition().z + (i % 2 == 0 ? distanceMove : -distanceMove);
        DOLocalMoveZ(panel, z, timeMove).SetEase(Ease::Linear);
    }
}

void StickKangaru::RealeaseStickKangaroo() {
    CanShowPopupRewards(nameReward);
    TheNumberOfItems* counter = Counter(static_cast<int>(typeItem));
    // No counter for this kind is treated like an empty one: the refusal sound plays and nothing
    // is spent or shown.
    if (!counter || counter->number <= 0) {
        PlaySound("NotOpenDoorKey");
        return;
    }
    PlaySound("ReleaseBatteriesTrolley");
    counter->number -= 1;
    // The HUD moves on to the next kind to collect, the trolley batteries.
    if (GamePlayUI* hud = Hud()) hud->UpdateItemRight0s(static_cast<int>(typeItem) + 1);
    counter->quantityToReach -= 1;
    if (changeColorElevator) changeColorElevator->SetEnabled(true);
    if (boxCollider) boxCollider->SetEnabled(false);
    SetActiveAll(setActiveConditionTrue, true);
}

void RegisterStickKangaru(Registry& r) {
    r.Component<StickKangaru>("StickKangaru")
        .Base<Items>()
        .Field("doorSlide", &StickKangaru::doorSlide)
        .Field("kangaroo", &StickKangaru::kangaroo);
}

}  // namespace game
