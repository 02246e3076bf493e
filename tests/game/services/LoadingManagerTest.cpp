/*
 * Opens the real Loading scene on the local ad services, steps it frame by frame, and checks when
 * it gives way to InGame and what becomes of the app-open ad on the way. One table varies fill,
 * viewer behaviour, load delay and the ads-off switch, and each case gets a fresh rig. Settings
 * must be in place before Open, which passes them to the services. Besides the scene name, the
 * checks read the log and the state of the hub.
 */
#include <gtest/gtest.h>

#include "ServicesRig.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Asset.h"
#include "engine/ui/Image.h"
#include "game/flow/LoadingManager.h"

using namespace game;

namespace {

// Replaces the rig's Boot: the ad manager comes out of the loaded scene instead of being added to
// an empty world.
struct LoadingRig : ServicesRig {
    explicit LoadingRig(const std::string& name) : ServicesRig(name) {}
    void Open() {
        StartServices();
        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/tests/game/services/content");
        ASSERT_TRUE(SceneManager::Of(*world).LoadScene("Loading"));
        ads = ManagerAds::ins;
        ASSERT_NE(ads, nullptr);
        ASSERT_NE(LoadingManager::ins, nullptr);
    }
    std::string Scene() { return SceneManager::Of(*world).activeSceneName(); }
    // Runs until `seconds` have passed since the scene opened.
    void RunUntil(float seconds) {
        while (world->clock().unscaledTime < seconds) Step();
    }
};

}  // namespace

TEST(LoadingManager, SwitchesAfterTheBarOrTheAppOpenAd) {
    struct Case {
        const char* name;
        bool noFill;
        ViewerScript viewer;
        // With switchedBy this brackets the moment of the switch: without an ad the scene must
        // still be Loading at 2.8 seconds and be InGame by 3.4.
        float stillLoadingAt;
        float switchedBy;
        const char* line;
        // Whether the ad's show line must be in the log one second after switchedBy; where this is
        // false, the line must be absent.
        bool adAsked;
        double loadDelay = 0.5;
        bool adsOff = false;
    };
    const Case cases[] = {
        {"no ad", true, ViewerScript::WatchToEnd, 2.8f, 3.4f, "app open ad failed to load an ad with error : ", false},
        {"ad shown and closed", false, ViewerScript::WatchToEnd, 5.8f, 6.6f, "App open ad full screen content closed.",
         true},
        {"ad never opens", false, ViewerScript::NeverOpen, 5.5f, 7.0f,
         "App open ad failed to open full screen content with error : ", true},
        // Loaded only after the bar is full: the switch has been allowed already.
        {"ad loads late", false, ViewerScript::WatchToEnd, 2.8f, 3.4f, "Loading the app open ad.", false, 3.5},
        // A loaded ad is never shown, nor is the banner.
        {"ads off", false, ViewerScript::WatchToEnd, 2.8f, 3.4f, "App open ad loaded with response : ", false, 0.5,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadingRig r("loading");
        r.settings.noFill = c.noFill;
        r.settings.viewer = c.viewer;
        r.settings.loadDelaySeconds = c.loadDelay;
        r.settings.adsOff = c.adsOff;
        r.Open();
        // Held as a Ref so that the check after the switch can ask whether the object is still
        // alive.
        Ref<ManagerAds> ads(r.ads);
        Ref<Image> bar(LoadingManager::ins->slider);

        r.RunUntil(1.5f);
        ASSERT_TRUE(bar);
        EXPECT_GT(bar->fillAmount, 0.2f);
        EXPECT_LT(bar->fillAmount, 0.8f);
        // Leaves out the cases in which no ad can have loaded by now: no fill, or the 3.5 second
        // delay. With ads off the banner must be missing although a load would have succeeded.
        if (!c.noFill && c.loadDelay < 1.5) {
            EXPECT_EQ(r.hub->VisibleBanner().has_value(), !c.adsOff);
        }

        r.RunUntil(c.stillLoadingAt);
        EXPECT_EQ(r.Scene(), "Loading");
        // Only the cases that wait on an ad get here, at 5.8 and 5.5 seconds: the bar is already
        // full and the scene still holds.
        if (c.stillLoadingAt > 3.0f) {
            EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
        }
        if (c.adAsked && c.viewer == ViewerScript::WatchToEnd) {
            ASSERT_TRUE(r.hub->FullScreen().has_value());
            EXPECT_EQ(r.hub->FullScreen()->kind, FullScreenKind::AppOpen);
        }

        r.RunUntil(c.switchedBy);
        EXPECT_EQ(r.Scene(), "InGame");
        EXPECT_TRUE(Log::Contains(c.line));
        // The extra second gives a late show request time to reach the log before its absence is
        // checked.
        r.RunUntil(c.switchedBy + 1.0f);
        EXPECT_EQ(Log::Contains("Showing app open ad."), c.adAsked);
        // The ad manager lives on; the loading screen has let go of it.
        EXPECT_TRUE(ads);
        EXPECT_EQ(ManagerAds::ins, ads.get());
        EXPECT_EQ(LoadingManager::ins, nullptr);
        EXPECT_EQ(ads->closeOpenAds.HandlerCount(), 0u);
    }
}

TEST(LoadingManager, ComingBackFromTheBackgroundShowsNoAdWhileLoading) {
    LoadingRig r("loading-foreground");
    r.Open();
    r.RunUntil(1.5f);
    // Without a loaded ad the missing show below would prove nothing.
    ASSERT_TRUE(r.ads->IsAdAvailable());
    r.hub->SetAppState(AppState::Background);
    r.Step();
    r.hub->SetAppState(AppState::Foreground);
    r.Step();
    EXPECT_TRUE(Log::Contains("App State changed to : Foreground"));
    EXPECT_FALSE(Log::Contains("Showing app open ad."));
    EXPECT_FALSE(r.hub->FullScreen().has_value());
}
