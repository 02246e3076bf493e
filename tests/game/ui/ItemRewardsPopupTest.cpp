#include <gtest/gtest.h>

#include "../items/ItemRig.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/MapController.h"
#include "game/services/FirebaseLog.h"
#include "game/ui/BoxCheckRewards.h"
#include "game/ui/BoxCheckShowPopRewards.h"

using namespace playtest;

namespace {

// The rig (whose rewards popup has the shipped offers at their places) with
// the analytics and a map holding the objects the rewards touch.
struct RewardsRig : ItemRig {
    MapController* map = nullptr;
    GameObject* battery = nullptr;
    std::vector<Transform*> teleports;

    explicit RewardsRig(const std::string& name) : ItemRig("rewards-" + name) {
        GameObject* logObj = Obj("Analytics");
        logObj->AddComponent<FirebaseLog>();
        world->FinishConstruction(logObj);
        GameObject* mapObj = Obj("Map1");
        map = mapObj->AddComponent<MapController>();
        world->FinishConstruction(mapObj);
        gc->mapController = map;
        battery = Flag("Battery", true);
        map->batteriesMap1 = {battery};
        for (int i = 0; i < 5; ++i) {
            teleports.push_back(Leaf("Tele" + std::to_string(i), {10.0f * i, 3, 5}));
            map->vtTeleMap1.push_back(teleports.back());
        }
        GameObject* panelDrone = Obj("PanelDrone", hud->gameObject(), false);
        hud->drone.panelDrone = panelDrone;
        hud->drone.btnTeleportDrone = Obj("BtnRecall", hud->gameObject(), false);
        hud->drone.btnChangeCamDrone->SetActive(false);
    }
    void Offer(const std::string& name) {
        rewards->namePop = name;
        popups->ShowPopup(PopupUI::ItemRewards);
    }
    GameObject* Panel(int i) { return rewards->popupRewards[static_cast<size_t>(i)].popup.get(); }
};

}  // namespace

TEST(ItemRewardsPopup, OpeningFreezesTheGameAndCountsTheFirstTwentyOffers) {
    RewardsRig r("open");
    Prefs::FB_SHOW_POPUP = 0;
    r.Offer("Key");
    EXPECT_TRUE(r.RewardsShown());
    EXPECT_TRUE(r.Panel(4)->activeSelf());
    EXPECT_FALSE(r.Panel(0)->activeSelf());
    EXPECT_EQ(r.rewards->popupRewards[4].number, 4);
    EXPECT_TRUE(Log::Contains("SHOW_POPUP__1"));
    EXPECT_TRUE(Log::Contains("SHOW_POPUP__Key"));
    EXPECT_EQ(Prefs::FB_SHOW_POPUP, 1);
    r.Seconds(0.35f);
    EXPECT_NEAR(r.Panel(4)->transform()->localScale().x, 1.2f, 1e-3f);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Continue: the game runs again, the popup and its panel go.
    r.ads->timeShowAdsInGame = 30.0f;
    r.rewards->Continue();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    r.Frames(2);
    EXPECT_FALSE(r.RewardsShown());
    EXPECT_FALSE(r.Panel(4)->activeSelf());
    EXPECT_EQ(r.rewards->namePop, "Key");  // a later unnamed request shows it again

    // The 21st offer on an installation sends only its named event.
    Prefs::FB_SHOW_POPUP = 20;
    Log::Clear();
    r.Offer("Key");
    EXPECT_TRUE(Log::Contains("SHOW_POPUP__Key"));
    EXPECT_FALSE(Log::Contains("SHOW_POPUP__21"));
    EXPECT_EQ(Prefs::FB_SHOW_POPUP, 20);
}

TEST(ItemRewardsPopup, AnUnknownOfferClosesAtOnceAndAClosedPopupDoesNotFreezeLater) {
    RewardsRig r("unknown");
    r.Offer("NoSuchOffer");
    EXPECT_FALSE(r.RewardsShown());
    for (int i = 0; i < 34; ++i) EXPECT_FALSE(r.Panel(i)->activeSelf());

    // Closed before its opening finished: the opening must not stop the game afterwards.
    r.Offer("Key");
    r.Frames(3);
    r.rewards->Continue();
    r.Seconds(0.5f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(r.RewardsShown());
}

TEST(ItemRewardsPopup, WatchingGrantsTheRewardOfThePanelsPlace) {
    {
        RewardsRig r("no-video");
        r.ads->checkNotShowAds = false;  // ads on, but no video has loaded
        r.Offer("Battery1");
        r.Seconds(0.4f);
        r.rewards->RewardsItem();  // no video is ready: the offer stays
        r.Frames(5);
        EXPECT_TRUE(r.RewardsShown());
        EXPECT_TRUE(r.battery->activeSelf());
    }
    RewardsRig r("grants");
    r.ads->checkNotShowAds = true;
    r.hud->gameObject()->SetActive(true);  // the boost runs on the HUD
    PlayerMovement* pawn = r.Pawn({0, 0, -5});
    Prefs::SAVE_DRONECONTROL = 0;

    r.Offer("Battery1");
    r.Seconds(0.4f);
    r.rewards->RewardsItem();
    r.Frames(2);
    EXPECT_FALSE(r.RewardsShown());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(r.battery->activeSelf());
    EXPECT_EQ(Prefs::SAVE_DRONECONTROL, 2);
    EXPECT_TRUE(r.hud->drone.panelDrone->activeSelf());
    EXPECT_TRUE(r.hud->drone.btnTeleportDrone->activeSelf());
    EXPECT_TRUE(r.hud->drone.btnChangeCamDrone->activeSelf());

    r.Offer("PressButtonByDroneJumpBoard");  // index 7: the first shortcut point
    r.rewards->RewardsItem();
    r.Frames(2);
    EXPECT_NEAR(pawn->transform()->position().x, r.teleports[0]->position().x, 0.05f);
    EXPECT_NEAR(pawn->transform()->position().z, r.teleports[0]->position().z, 0.05f);

    r.Offer("TrolleyBatteries");
    r.rewards->RewardsItem();
    r.Frames(2);
    EXPECT_EQ(r.gc->theNumberOfItems[3].number, 2);

    r.Offer("Key");  // index 4: a speed boost
    r.rewards->RewardsItem();
    r.Frames(2);
    EXPECT_FLOAT_EQ(pawn->speed, 2 * r.gc->speedPlayer);
}

TEST(RewardZones, CushionZoneOffersWhenDueAndRewardBoxSchedulesForPlayerOrMonster) {
    RewardsRig r("zones");
    auto toucher = [&](const char* tag) {
        GameObject* go = r.Obj(std::string("Toucher") + tag);
        go->SetTag(tag);
        auto* c = go->AddComponent<BoxCollider>();
        r.w().FinishConstruction(go);
        return c;
    };
    for (bool due : {false, true}) {
        r.OffersDue(due);
        GameObject* zoneObj = r.Obj("Cushion");
        auto* cushion = zoneObj->AddComponent<BoxCheckShowPopRewards>();
        cushion->namePopup = NamePopup::BouncingCushion;
        r.w().FinishConstruction(zoneObj);
        cushion->OnTriggerStay(*toucher("Enemy"));
        EXPECT_TRUE(zoneObj->activeSelf());
        cushion->OnTriggerStay(*toucher("Player"));
        EXPECT_FALSE(zoneObj->activeSelf());  // once, offer or not
        EXPECT_EQ(r.RewardsShown(), due);
        if (due) {
            EXPECT_EQ(r.rewards->namePop, "BouncingCushion");
        }
        r.CloseRewards();
    }

    r.rewards->namePop = "Key";
    GameObject* boxObj = r.Obj("RewardBox");
    auto* box = boxObj->AddComponent<BoxCheckRewards>();
    box->checkNoColli = true;
    r.w().FinishConstruction(boxObj);
    box->OnTriggerEnter(*toucher("Player"));
    EXPECT_TRUE(boxObj->activeSelf());  // this one ignores the player
    // The monster's untagged catch sphere, on its tagged body, may be the part that reaches the zone.
    GameObject* monster = r.Obj("Monster");
    monster->SetTag("Enemy");
    monster->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* reach = r.Obj("CatchSphere");
    reach->transform()->SetParent(monster->transform());
    auto* sphere = reach->AddComponent<BoxCollider>();
    sphere->isTrigger = true;
    r.w().FinishConstruction(monster);
    box->OnTriggerEnter(*sphere);
    r.Seconds(9.9f);
    EXPECT_FALSE(r.RewardsShown());
    r.Seconds(0.2f);
    EXPECT_TRUE(r.RewardsShown());  // the last named offer, gate or not
    EXPECT_TRUE(r.Panel(4)->activeSelf());
}
