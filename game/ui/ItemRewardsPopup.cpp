/*
 * Opens a reward panel chosen by name, freezes the game behind it, and grants its reward or closes
 * it without one. NumberPrepareShow must set the name before the screen is enabled, because
 * OnEnable shows the panel at once. A reward goes from RewardsItem through an optional video to
 * HidePopup, whose callback calls RewardItems and then Grant. namePop links these steps, so it has
 * to stay unchanged until the grant is done.
 */
#include "game/ui/ItemRewardsPopup.h"

#include "engine/tween/TransformTweens.h"
#include "game/audio/AudioManager.h"
#include "game/flow/FlowRecords.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/flow/ObjectLists.h"
#include "game/items/Items.h"
#include "game/items/LockCircle.h"
#include "game/mechanisms/Drawer.h"
#include "game/player/PlayerMovement.h"
#include "game/services/FirebaseLog.h"
#include "game/services/ManagerAds.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/RewardOffer.h"
#include "game/ui/ScreenSteps.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kOpenScale = 1.2f;

// What each place of the offer list grants.
enum Reward : int {
    // These values are positions in popupRewards. Moving a panel in that list changes what it
    // grants unless the values here move with it.
    kDroneGranted = 0,
    kTeleport1 = 5,
    kTeleport0 = 7,
    kTeleport2 = 8,
    kTeleport3 = 9,
    kTeleport4 = 10,
    kTrolleyBatteries = 19,
    kToysLoaded = 20,
    kFlowerGranted = 23,
    kLockCircleSolved = 31,
    kDrawersOpened = 32,
    // Upper bound for the speed boost in Grant: place 6 or 33 gives the boost, place 34 gives
    // nothing.
    kLastReward = 33,
};

constexpr int kTrolleyBatteryKind = 3;
constexpr int kFlowerKind = 4;

MapController* CurrentMap() { return GameController::ins ? GameController::ins->mapController.get() : nullptr; }

GamePlayUI* HudScreen() { return UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr; }

void PauseSounds(bool pause) {
    if (!AudioManager::ins) return;
    if (pause) AudioManager::ins->PauseSound();
    else AudioManager::ins->ContinueSound();
}

}  // namespace

// Returns the first record with the prepared name, or null. The pointer goes into the vector, so
// it must not be kept across a change to the list.
PopupRewards* ItemRewardsPopup::Find() {
    for (auto& r : popupRewards)
        if (r.namePopup == namePop) return &r;
    return nullptr;
}

void ItemRewardsPopup::HidePanels() {
    for (auto& r : popupRewards) SetActiveIfSet(r.popup, false);
}

void ItemRewardsPopup::OnEnable() {
    // Overwrites whatever number was stored, so Grant can rely on it being the record's index.
    for (size_t i = 0; i < popupRewards.size(); ++i) popupRewards[i].number = static_cast<int>(i);
    ShowPopupNumber();
}

void ItemRewardsPopup::OnDisable() {
    // Killed before the panels are hidden, so the opening cannot complete later and stop time with
    // no panel showing.
    opening_.Kill();
    HidePanels();
}

void ItemRewardsPopup::NumberPrepareShow(const std::string& name) { namePop = name; }

void ItemRewardsPopup::ShowPopupNumber() {
    PopupRewards* record = Find();
    if (!record || !record->popup) {
        // With no panel for the name, the screen closes itself and lets the sounds go on, so the
        // player is not left with an empty popup.
        PauseSounds(false);
        HidePanels();
        Show(false);
        return;
    }
    if (FirebaseLog::ins) FirebaseLog::ins->LogPopupShown(namePop);
    record->popup->SetActive(true);
    Transform* panel = record->popup->transform();
    opening_.Kill();
    opening_ = DOScale(panel, Vector3{kOpenScale, kOpenScale, kOpenScale}, kOpenSeconds)
                   .SetUpdate(true)
                   .SetEase(Ease::OutBack)
                   .OnComplete([] {
                       // Sound and time stop only when the panel has reached its full scale of
                       // 1.2, after 0.3 s.
                       PauseSounds(true);
                       Time::SetTimeScale(0.0f);
                   });
}

void ItemRewardsPopup::RewardsItem() {
    PlayClick();
    ManagerAds* ads = ManagerAds::ins;
    // With no ads service, or with ads switched off, the reward is granted without a video.
    if (!ads || ads->checkNotShowAds) {
        ShowRewardsItem();
        return;
    }
    Ref<ItemRewardsPopup> self(this);
    // With no video to show nothing happens: the offer stays open.
    ads->ShowRewarded([self](bool success) {
        if (success && self) self->ShowRewardsItem();
    });
}

void ItemRewardsPopup::ShowRewardsItem() {
    Ref<ItemRewardsPopup> self(this);
    // The reward is handed over as the closing callback, so it is granted after time is running
    // again.
    HidePopup([self] {
        if (self) self->RewardItems();
    });
}

void ItemRewardsPopup::Continue() {
    PlayClick();
    // The interstitial depends on the countdown, but the popup closes either way. No callback is
    // passed, so nothing is granted.
    if (AdCountdownOver() && ManagerAds::ins) ManagerAds::ins->ShowInterstitial();
    HidePopup();
}

void ItemRewardsPopup::HidePopup(std::function<void()> callback) {
    // The opening has to be killed before the time scale is restored; if it completed afterwards
    // it would set the scale back to 0.
    opening_.Kill();
    Time::SetTimeScale(1.0f);
    PopupRewards* record = Find();
    // Time is already running again at this point, but without a panel the callback is not called.
    if (!record || !record->popup) return;
    Ref<GameObject> panel = record->popup;
    Ref<ItemRewardsPopup> self(this);
    // The duration is zero, so the panel vanishes with no visible shrinking.
    DOScale(panel->transform(), Vector3::zero(), 0.0f)
        .SetUpdate(true)
        .SetEase(Ease::InBack)
        .OnComplete([self, panel, callback] {
            // The reward runs before the screen is closed, while namePop still names the offer.
            if (callback) callback();
            // Left at zero so that the next opening grows from nothing.
            if (panel) panel->transform()->SetLocalScale(Vector3::zero());
            // Comes before the test of self, so the sounds resume even if the popup itself is
            // gone.
            PauseSounds(false);
            if (!self) return;
            self->HidePanels();
            // Through Show, like every screen change, so the close is seen in the trace.
            self->Show(false);
        });
}

void ItemRewardsPopup::RewardItems() {
    if (PopupRewards* record = Find()) Grant(record->number);
}

void ItemRewardsPopup::TeleportPlayer(int point) {
    GameController* gc = GameController::ins;
    MapController* map = CurrentMap();
    // The player stays in place if the controller, the player, the map or the target point is
    // missing.
    if (!gc || !gc->playerMovement || !map) return;
    const Ref<Transform>* target = EntryAt(map->vtTeleMap1, point);
    if (target && *target) gc->playerMovement->transform()->SetPosition((*target)->position());
}

// Applies the reward for a place in the list; place 5, for example, moves the player to point 1 of
// vtTeleMap1. Each case tests the objects it needs, so a missing map or HUD skips only its own
// part.
void ItemRewardsPopup::Grant(int index) {
    MapController* map = CurrentMap();
    GameController* gc = GameController::ins;
    GamePlayUI* hud = HudScreen();
    switch (index) {
        case kDroneGranted:
            if (map) SetActiveAll(map->batteriesMap1, false);
            // HudDroneButtons shows its buttons for values above 1, so 2 keeps the drone available
            // when the HUD asks later.
            Prefs::SAVE_DRONECONTROL = 2;
            if (hud) {
                SetActiveIfSet(hud->drone.panelDrone, true);
                SetActiveIfSet(hud->drone.btnTeleportDrone, true);
                SetActiveIfSet(hud->drone.btnChangeCamDrone, true);
            }
            return;
        case kTeleport1: TeleportPlayer(1); return;
        case kTeleport0: TeleportPlayer(0); return;
        case kTeleport2: TeleportPlayer(2); return;
        case kTeleport3: TeleportPlayer(3); return;
        case kTeleport4: TeleportPlayer(4); return;
        case kTrolleyBatteries:
            if (gc)
                if (TheNumberOfItems* c = EntryAt(gc->theNumberOfItems, kTrolleyBatteryKind)) c->number = 2;
            if (map) SetActiveAll(map->batteriesMap2, false);
            return;
        case kToysLoaded:
            if (!map) return;
            // The toys to pick up and the toys already placed are separate objects, so one set is
            // hidden as the other appears.
            SetActiveAll(map->toysPickMap2, false);
            SetActiveAll(map->toysReleaseMap2, true);
            return;
        case kFlowerGranted:
            if (map) SetActiveIfSet(map->flowerMap3, false);
            if (gc)
                if (TheNumberOfItems* c = EntryAt(gc->theNumberOfItems, kFlowerKind)) c->number = 1;
            // Called after the count is set, so the refresh reads the new value of 1.
            if (hud) hud->UpdateItemRight0s(kFlowerKind);
            return;
        case kLockCircleSolved:
            if (map && map->lockCircle) map->lockCircle->RewardsXNItems();
            return;
        case kDrawersOpened:
            if (map && map->drawerParent) map->drawerParent->RewardsXNItems();
            return;
        default:
            // Every other offer up to the last is a speed boost.
            if (index >= 0 && index <= kLastReward && hud) hud->RewardSpeed();
            return;
    }
}

void RegisterItemRewardsPopup(Registry& r) {
    r.Record<PopupRewards>("PopupRewards")
        .Field("namePopup", &PopupRewards::namePopup)
        .Field("number", &PopupRewards::number)
        .Field("popup", &PopupRewards::popup);
    r.Component<ItemRewardsPopup>("ItemRewardsPopup")
        .Base<UIControl>()
        .Field("numberPopup", &ItemRewardsPopup::numberPopup)
        .Field("popupRewards", &ItemRewardsPopup::popupRewards)
        .Field("namePop", &ItemRewardsPopup::namePop)
        .Method("RewardsItem", &ItemRewardsPopup::RewardsItem)
        .Method("Continue", &ItemRewardsPopup::Continue)
        .Method("NumberPrepareShow", &ItemRewardsPopup::NumberPrepareShow)
        .Method("ShowPopupNumber", &ItemRewardsPopup::ShowPopupNumber)
        .Method("ShowRewardsItem", &ItemRewardsPopup::ShowRewardsItem)
        .Method("RewardItems", &ItemRewardsPopup::RewardItems);
}

}  // namespace game
