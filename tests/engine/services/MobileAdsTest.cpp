/*
 * Takes app-open ads through loading, showing, expiry and destruction, and checks that changes of
 * app state are reported in order. LoadAd runs the clock until the load has finished and hands
 * back the ad, and Record then turns that ad's events into strings to compare. An ad that was
 * shown, has expired or was destroyed can no longer be shown. Showing one of the first two raises
 * a failure event, while a destroyed ad stays silent.
 */
#include "ServicesFixture.h"
#include "engine/services/LocalMobileAds.h"

namespace eng::testing {
namespace {

class MobileAdsTest : public ServicesFixture {
protected:
    // Loads an app-open ad and returns it once the load callback has run.
    std::shared_ptr<AppOpenAd> LoadAd(std::optional<MobileAdError>* errorOut = nullptr) {
        std::shared_ptr<AppOpenAd> loaded;
        bool called = false;
        hub_->Ads().LoadAppOpenAd(hub_->Settings().appOpenAdUnitId, hub_->Settings().orientation, AdRequest{},
                                  [&](std::shared_ptr<AppOpenAd> ad, std::optional<MobileAdError> error) {
                                      called = true;
                                      loaded = std::move(ad);
                                      if (errorOut) *errorOut = error;
                                  });
        // The callback writes to this method's locals by reference, so the load has to finish
        // within this second, before the method returns.
        Run(1.0);
        EXPECT_TRUE(called);
        return loaded;
    }

    // Amounts stay in micros, millionths of the currency unit, so "paid 3000 USD" stands for 0.003
    // dollars. The subscribers refer to the vector, which must outlive the ad's deliveries.
    static void Record(AppOpenAd& ad, std::vector<std::string>& out) {
        ad.onAdFullScreenContentOpened.Subscribe([&] { out.push_back("opened"); });
        ad.onAdImpressionRecorded.Subscribe([&] { out.push_back("impression"); });
        ad.onAdPaid.Subscribe(
            [&](const AdValue& v) { out.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); });
        ad.onAdFullScreenContentClosed.Subscribe([&] { out.push_back("closed"); });
        ad.onAdFullScreenContentFailed.Subscribe(
            [&](const MobileAdError& e) { out.push_back("failed " + std::to_string(e.code)); });
    }
};

TEST_F(MobileAdsTest, AppOpenAdShowsOnceAndReportsItsEvents) {
    Start();
    auto ad = LoadAd();
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    EXPECT_NE(ad->GetResponseInfo().find("local-app-open-1"), std::string::npos);
    std::vector<std::string> events;
    Record(*ad, events);

    ad->Show();
    // The ad is spent by the call itself, before any event has been delivered, so a caller need
    // not wait for "opened" to know it.
    EXPECT_FALSE(ad->CanShowAd());
    // Delivers the opening without moving the clock, which leaves the ad on screen for the checks
    // below.
    MainThread::Drain();
    ASSERT_TRUE(hub_->FullScreen());
    EXPECT_EQ(hub_->FullScreen()->kind, FullScreenKind::AppOpen);
    Run(2.0);  // the scripted viewer watches it to the end
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 3000 USD", "closed"}));
    EXPECT_FALSE(hub_->FullScreen());

    ad->Show();  // a shown ad cannot be shown again
    MainThread::Drain();
    EXPECT_EQ(events.back(), "failed " + std::to_string(LocalMobileAds::kAdReused));
}

TEST_F(MobileAdsTest, AppOpenAdExpires) {
    Start([](ServiceSettings& s) { s.appOpenExpirySeconds = 10.0; });
    auto ad = LoadAd();
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    Record(*ad, events);
    // LoadAd has already used 1 s, so the checks fall at 10.75 s and 11 s on the hub's clock. The
    // ad is still good at 10.75 s, so its 10 s count from the end of the load and not from the
    // request.
    Run(9.75);
    EXPECT_TRUE(ad->CanShowAd());
    Run(0.25);
    EXPECT_FALSE(ad->CanShowAd());
    // Showing an expired ad raises a failure with its own code, so the listener hears why nothing
    // appeared.
    ad->Show();
    MainThread::Drain();
    EXPECT_EQ(events, std::vector<std::string>{"failed " + std::to_string(LocalMobileAds::kAdExpired)});
    EXPECT_FALSE(hub_->FullScreen());
}

TEST_F(MobileAdsTest, AppOpenLoadFailuresAndDestroyedAds) {
    struct Case {
        const char* name;
        std::function<void(ServiceSettings&)> tweak;
        int code;
    };
    const Case cases[] = {
        {"no fill", [](ServiceSettings& s) { s.noFill = true; }, LocalMobileAds::kNoFill},
        {"offline", [](ServiceSettings& s) { s.offline = true; }, LocalMobileAds::kNetworkError},
        {"no unit id", [](ServiceSettings& s) { s.appOpenAdUnitId.clear(); }, LocalMobileAds::kInvalidRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.tweak);
        std::optional<MobileAdError> error;
        // A failed load gives a null ad together with the error; the callback still comes once,
        // with both.
        EXPECT_FALSE(LoadAd(&error));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, c.code);
    }

    // A destroyed ad neither shows nor reports anything.
    Start();
    auto ad = LoadAd();
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    Record(*ad, events);
    ad->Destroy();
    EXPECT_FALSE(ad->CanShowAd());
    // The subscribers from Record are still attached, so an empty list means that the destroyed ad
    // raised nothing, not even a failure.
    ad->Show();
    Run(3.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(hub_->FullScreen());
}

TEST_F(MobileAdsTest, AppStateChangesArriveOnTheMainThread) {
    Services& hub = Start();
    std::vector<std::string> events;
    hub.AppState().appStateChanged.Subscribe([&](const AppState& s) { events.push_back(ToString(s)); });
    hub.AppState().applicationPaused.Subscribe([&](const bool& p) { events.push_back(p ? "paused" : "resumed"); });
    bool initialized = false;
    hub.Ads().Initialize([&] { initialized = true; });

    hub.SetAppState(AppState::Background);
    hub.SetAppState(AppState::Background);  // no change, no news
    EXPECT_TRUE(events.empty());
    // Delivers the first change before the second is made, so each pair of events is queued and
    // delivered by itself.
    MainThread::Drain();
    hub.SetAppState(AppState::Foreground);
    Run(1.0);
    // The order is mirrored: "paused" comes before Background, but "resumed" comes after
    // Foreground. The repeated Background adds nothing, which leaves four entries.
    EXPECT_EQ(events, (std::vector<std::string>{"paused", "Background", "Foreground", "resumed"}));
    EXPECT_EQ(hub.AppState().Current(), AppState::Foreground);
    EXPECT_TRUE(initialized);
}

}  // namespace
}  // namespace eng::testing
