// A chest of drawers: each drawer slides open once; every fifth drawer left
// closed makes a reward offer behind the usual gate; the reward opens five
// closed drawers at random.
#include <algorithm>

#include "../player/PlayRig.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanisms/Drawer.h"
#include "game/player/SelectionManager.h"

using namespace playtest;

namespace {

// A chest whose drawers know each other: the first acts as parent and holds the list of them all,
// itself included, and each drawer points back to it. The tests therefore ask drawer 0 for the
// reward.
struct ChestRig : PlayRig {
    std::vector<Drawer*> drawers;

    ChestRig(const std::string& name, int count, bool offline = false) : PlayRig("drawer-" + name, offline) {
        GameObject* chest = Obj("Chest");
        for (int i = 0; i < count; ++i) {
            GameObject* go = Obj("Drawer" + std::to_string(i), chest);
            go->SetTag("Items");
            go->AddComponent<BoxCollider>();
            go->AddComponent<MeshRenderer>();
            GameObject* bodyObj = Obj("Body", go);
            // Bodies are stacked 0.3 apart, so drawer 1 starts at y 0.3 and, after a slide of 0.4
            // along z, ends at (0, 0.3, 0.4).
            bodyObj->transform()->SetLocalPosition({0, i * 0.3f, 0});
            auto* d = go->AddComponent<Drawer>();
            d->statusItem = StatusItem::RELEASE;
            d->typeItemNotNumber = TypeItemNotNumber::DRAWER;
            d->nameReward = "Drawers";
            d->distanceMove = 0.4f;
            d->timeMove = 0.6f;
            d->animMove = {bodyObj->transform()};
            drawers.push_back(d);
        }
        world->FinishConstruction(chest);
        // The links are made before the first frame runs, so the list is complete before a drawer
        // is used.
        for (Drawer* d : drawers) {
            d->m_drawerParent = drawers[0];
            drawers[0]->m_lstDrawer.push_back(d);
        }
        Frames(1);
    }

    int Opened() const {
        return static_cast<int>(std::count_if(drawers.begin(), drawers.end(), [](Drawer* d) { return d->opened; }));
    }
    // Reads the popup and also closes it, so that each call reports only an offer made since the
    // last one.
    bool Offered() {
        const bool shown = rewards->gameObject()->activeSelf();
        rewards->gameObject()->SetActive(false);
        return shown && rewards->namePop == "Drawers";
    }
};

}  // namespace

TEST(Drawer, UsingADrawerSlidesItOpenOnceAndTakesItOutOfUse) {
    ChestRig r("open", 2);
    GameObject* selObj = r.Obj("Selection");
    auto* sel = selObj->AddComponent<SelectionManager>();
    r.w().FinishConstruction(selObj);
    Drawer* d = r.drawers[1];
    // The target is set by hand, so Shoot can use the drawer without the player having to aim at
    // it.
    sel->_selection = d->transform();
    sel->Shoot();
    EXPECT_TRUE(d->opened);
    EXPECT_TRUE(d->gameObject()->CompareTag("Untagged"));
    EXPECT_TRUE(r.Playing("DragDrawer"));
    r.Seconds(0.7f);
    ExpectNear(d->animMove[0]->localPosition(), {0, 0.3f, 0.4f});
    EXPECT_FALSE(r.Playing("DragDrawer")) << "the scrape stops with the drawer";
}

TEST(Drawer, EveryFifthClosedDrawerOffersTheRewardWhenTheGateIsOpen) {
    // One rig at a time: a rig's world owns the ad manager the others would reach.
    {
        ChestRig r("offers", 11);
        r.ads->timeShowAdsInGame = 0;
        std::vector<int> offeredAt;  // drawers left closed when an offer came
        for (Drawer* d : r.drawers) {
            d->ReleaseItems();
            if (r.Offered()) offeredAt.push_back(11 - r.Opened());
        }
        // The first use leaves 10 closed and the sixth leaves 5, and both make an offer. The last
        // leaves 0, which also divides by five, yet nothing is offered when no drawer remains.
        EXPECT_EQ(offeredAt, (std::vector<int>{10, 5}));
    }
    {
        // Six drawers are chosen so that one use leaves five closed, a count that would bring an
        // offer. Only the countdown can hold it back here, and only being offline in the next
        // case.
        ChestRig shut("offers-gate", 6);
        shut.ads->timeShowAdsInGame = 30;
        shut.drawers[0]->ReleaseItems();
        EXPECT_FALSE(shut.Offered()) << "the ad countdown has not run out";
    }
    ChestRig offline("offers-offline", 6, true);
    offline.ads->timeShowAdsInGame = 0;
    offline.drawers[0]->ReleaseItems();
    EXPECT_FALSE(offline.Offered());
}

TEST(Drawer, TheRewardOpensFiveClosedDrawersAtRandomOrAllThatAreLeft) {
    ChestRig r("reward", 11);
    r.drawers[3]->ReleaseItems();
    // The reward must pick among closed drawers only: one opened by hand plus five makes 6, and
    // the second reward takes the five left to reach 11.
    r.drawers[0]->RewardsXNItems();
    EXPECT_EQ(r.Opened(), 6);
    EXPECT_EQ(r.drawers[0]->m_lstDrawer.size(), 11u) << "shuffled in place, none lost";
    r.drawers[0]->RewardsXNItems();
    EXPECT_EQ(r.Opened(), 11);

    ChestRig few("reward-few", 5);
    few.drawers[0]->ReleaseItems();
    few.drawers[2]->ReleaseItems();
    few.drawers[0]->RewardsXNItems();
    EXPECT_EQ(few.Opened(), 5) << "three closed: all three open";
}
